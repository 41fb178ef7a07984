<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="nl">
<context>
    <name>lumo::AboutScreen</name>
    <message>
        <source>   DAVIRO - Uw partner in educatieve software</source>
        <translation>   DAVIRO - Ihr Partner für Lernsoftware</translation>
    </message>
    <message>
        <source>Dit scherm sluit alleen met de knop &quot;Ik heb de overeenkomst gelezen en ga akkoord&quot; onderaan, of met Alt+A.</source>
        <translation>Dieses Fenster schließt nur mit dem Knopf &quot;Ich habe die Vereinbarung gelesen und bin einverstanden&quot; unten, oder mit Alt+E.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-Mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Webseite : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>NUTZUNGSVEREINBARUNG</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>Ich habe die Vereinbarung gelesen und bin &amp;einverstanden</translation>
    </message>
</context>
<context>
    <name>lumo::AdultsWindow</name>
    <message>
        <source>de geschiedenis kan niet worden gelezen</source>
        <translation>der Verlauf kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>schrijven mislukt</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Rapport afdrukken</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>: de klassenserver gaf niet op tijd antwoord.</source>
        <translation>: der Klassenserver hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>: de tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>: die Tabellen von Lumo sind nicht auf dem Klassenserver.</translation>
    </message>
    <message>
        <source>: de klassenserver is niet te bereiken.</source>
        <translation>: der Klassenserver ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Verbonden met de klassenserver.</source>
        <translation>Mit dem Klassenserver verbunden.</translation>
    </message>
    <message>
        <source>De klassenserver is niet te bereiken.</source>
        <translation>Der Klassenserver ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Der Klassenserver lässt Lumo nicht hinein: das Passwort stimmt nicht.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van lumo.conf niet.</source>
        <translation>Der Klassenserver kennt die Datenbank aus lumo.conf nicht.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet doen wat nodig is (geen rechten).</source>
        <translation>Der Klassenserver lässt Lumo nicht tun, was nötig ist (keine Rechte).</translation>
    </message>
    <message>
        <source>De tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>Die Tabellen von Lumo sind nicht auf dem Klassenserver.</translation>
    </message>
    <message>
        <source>De klassenserver antwoordde niet op tijd.</source>
        <translation>Der Klassenserver hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver is mislukt.</source>
        <translation>Die Verbindung zum Klassenserver ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Alle spelers</source>
        <translation>Alle Spieler</translation>
    </message>
    <message>
        <source>Verbinding testen</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Instellingen van dit kind</source>
        <translation>Einstellungen dieses Kindes</translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>von selbst</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>mehr Zeit</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>ohne Uhr</translation>
    </message>
    <message>
        <source>Geluiden</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Voorlezen</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Figuren:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Tijd:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Oefeningen:</source>
        <translation>Übungen:</translation>
    </message>
    <message>
        <source>Taal:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Instellingen bewaren</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Alle Kinder</translation>
    </message>
    <message>
        <source>Geschiedenis wissen</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Als CSV speichern ...</translation>
    </message>
    <message>
        <source>Rapport bewaren ...</source>
        <translation>Bericht speichern ...</translation>
    </message>
    <message>
        <source>Rapport afdrukken ...</source>
        <translation>Bericht drucken ...</translation>
    </message>
    <message>
        <source>Een ander kind laten spelen</source>
        <translation>Ein anderes Kind spielen lassen</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver wordt nagekeken ...</source>
        <translation>Die Verbindung zum Klassenserver wird geprüft ...</translation>
    </message>
    <message>
        <source>De verbinding wordt getest ...</source>
        <translation>Die Verbindung wird getestet ...</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Helemaal juist (van de 100)</source>
        <translation>Ganz richtig (von 100)</translation>
    </message>
    <message>
        <source>Langste rij</source>
        <translation>Längste Reihe</translation>
    </message>
    <message>
        <source>niet gespeeld in 7 dagen</source>
        <translation>7 Tage nicht gespielt</translation>
    </message>
    <message>
        <source>gaat achteruit</source>
        <translation>wird schlechter</translation>
    </message>
    <message>
        <source>Klas</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>De hele klas</source>
        <translation>Die ganze Klasse</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>De lijst van de klas kon niet worden opgehaald</source>
        <translation>Die Klassenliste konnte nicht geholt werden</translation>
    </message>
    <message>
        <source>De lijst van de klas wordt opgehaald ...</source>
        <translation>Die Klassenliste wird geholt ...</translation>
    </message>
    <message>
        <source>De voortgang van </source>
        <translation>Fortschritt von </translation>
    </message>
    <message>
        <source>Kies een kind in de lijst.</source>
        <translation>Wählen Sie ein Kind in der Liste.</translation>
    </message>
    <message>
        <source>De instellingen van </source>
        <translation>Die Einstellungen von </translation>
    </message>
    <message>
        <source> zijn bewaard. Ze gelden de volgende keer dat </source>
        <translation> sind gespeichert. Sie gelten beim nächsten Mal, wenn </translation>
    </message>
    <message>
        <source> begint.</source>
        <translation> beginnt.</translation>
    </message>
    <message>
        <source>De instellingen konden niet worden bewaard.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Kies eerst een kind in de lijst.</source>
        <translation>Wählen Sie zuerst ein Kind in der Liste.</translation>
    </message>
    <message>
        <source>Op deze computer is niets van </source>
        <translation>Auf diesem Computer ist nichts gespeichert von </translation>
    </message>
    <message>
        <source> bewaard.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Wilt u alles wissen wat Lumo van </source>
        <translation>Wollen Sie alles löschen, was Lumo gespeichert hat von </translation>
    </message>
    <message>
        <source> bewaard heeft (</source>
        <translation> (</translation>
    </message>
    <message>
        <source>Het wissen is niet gelukt.</source>
        <translation>Das Löschen hat nicht geklappt.</translation>
    </message>
    <message>
        <source>Bewaren als CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Bezig met bewaren ...</source>
        <translation>Wird gespeichert ...</translation>
    </message>
    <message>
        <source>Bewaard in </source>
        <translation>Gespeichert in </translation>
    </message>
    <message>
        <source>, met alleen de oefeningen van deze computer.</source>
        <translation>, nur mit den Übungen dieses Computers.</translation>
    </message>
    <message>
        <source>Het bestand kon niet worden bewaard:</source>
        <translation>Die Datei konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald. Het rapport heeft alleen de kinderen van deze computer.</source>
        <translation>Die Übungen der Klasse konnten nicht geholt werden. Der Bericht hat nur die Kinder dieses Computers.</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald</source>
        <translation>Die Übungen der Klasse konnten nicht geholt werden</translation>
    </message>
    <message>
        <source>Er is nog geen kind om een rapport van te maken.</source>
        <translation>Es gibt noch kein Kind für einen Bericht.</translation>
    </message>
    <message>
        <source>Het rapport is bewaard in </source>
        <translation>Der Bericht ist gespeichert in </translation>
    </message>
    <message>
        <source>Het rapport kon niet worden bewaard:</source>
        <translation>Der Bericht konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Rapport bewaren</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>  LUMO  -  VOOR OUDERS EN LEERKRACHTEN.</source>
        <translation>  LUMO  -  FÜR ELTERN UND LEHRKRÄFTE.</translation>
    </message>
    <message>
        <source>De lijst van de klas is alleen te zien met de inlog van een leerkracht.</source>
        <translation>Die Klassenliste ist nur mit der Anmeldung einer Lehrkraft zu sehen.</translation>
    </message>
    <message>
        <source>Taal van dit scherm:</source>
        <translation>Sprache dieser Seite:</translation>
    </message>
</context>
<context>
    <name>lumo::ChildCharts</name>
    <message>
        <source>minder dan een minuut</source>
        <translation>weniger als eine Minute</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>van de 100</source>
        <translation>von 100</translation>
    </message>
    <message>
        <source>Laat zien:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <source>de laatste 8 weken</source>
        <translation>die letzten 8 Wochen</translation>
    </message>
    <message>
        <source>de laatste 6 maanden</source>
        <translation>die letzten 6 Monate</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>alles</translation>
    </message>
    <message>
        <source>Laat zien</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Langste rij en juiste plaatsen per dag</source>
        <translation>Längste Reihe und richtige Plätze pro Tag</translation>
    </message>
    <message>
        <source>rij vanzelf</source>
        <translation>Reihe von selbst</translation>
    </message>
    <message>
        <source>juiste plaatsen (van de 100)</source>
        <translation>richtige Plätze (von 100)</translation>
    </message>
    <message>
        <source>langste rij helemaal juist</source>
        <translation>längste Reihe ganz richtig</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop je gespeeld hebt; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Jeder Punkt ist ein Tag, an dem du gespielt hast; ein Tag ohne Spielen bleibt leer, und eine Linie beginnt an jedem Montag eine neue Woche. Blau: die längste Reihe, die ganz richtig war, in Bildern (links). Orange: wie viele Bilder am richtigen Platz waren, von 100 (rechts): 100 ist alles richtig.</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop %1 gespeeld heeft; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Jeder Punkt ist ein Tag, an dem %1 gespielt hat; ein Tag ohne Spielen bleibt leer, und eine Linie beginnt an jedem Montag eine neue Woche. Blau: die längste Reihe, die ganz richtig war, in Bildern (links). Orange: wie viele Bilder am richtigen Platz waren, von 100 (rechts): 100 ist alles richtig.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat je met &quot;vanzelf&quot; speelde.</source>
        <translation> Lila Quadrate: die Reihe von selbst, so lang, wie Lumo die Reihe an den Tagen wachsen ließ, an denen du mit &quot;von selbst&quot; gespielt hast.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat %1 met &quot;vanzelf&quot; speelde.</source>
        <translation> Lila Quadrate: die Reihe von selbst, so lang, wie Lumo die Reihe an den Tagen wachsen ließ, an denen %1 mit &quot;von selbst&quot; gespielt hat.</translation>
    </message>
    <message>
        <source>Minuten per dag</source>
        <translation>Minuten pro Tag</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heb je gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %1.</source>
        <translation>Jeder Balken ist ein Tag: so viele Minuten hast du gespielt (eine Pause von mehr als 5 Minuten zählt nicht). Kein Balken: an dem Tag nicht gespielt. Zusammen: %1.</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heeft %1 gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %2.</source>
        <translation>Jeder Balken ist ein Tag: so viele Minuten hat %1 gespielt (eine Pause von mehr als 5 Minuten zählt nicht). Kein Balken: an dem Tag nicht gespielt. Zusammen: %2.</translation>
    </message>
    <message>
        <source>Deze week en vorige week</source>
        <translation>Diese Woche und letzte Woche</translation>
    </message>
    <message>
        <source>vorige week</source>
        <translation>letzte Woche</translation>
    </message>
    <message>
        <source>deze week</source>
        <translation>diese Woche</translation>
    </message>
    <message>
        <source>ma</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>di</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>vr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>za</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>zo</source>
        <translation>So</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Oefeningen per dag, deze week naast vorige week. Deze week: </source>
        <translation>Übungen pro Tag, diese Woche neben letzter Woche. Diese Woche: </translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source>. Vorige week: </source>
        <translation>. Letzte Woche: </translation>
    </message>
</context>
<context>
    <name>lumo::Counts</name>
    <message>
        <source>minuut</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>oefening</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>figuur</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>uur</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>dagen</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <comment>2-4</comment>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>minuten</source>
        <comment>2-4</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>figuren</source>
        <comment>2-4</comment>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>dagen</source>
        <comment>2-4</comment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>uur</source>
        <comment>2-4</comment>
        <translation>Std.</translation>
    </message>
</context>
<context>
    <name>lumo::EndScreen</name>
    <message>
        <source>Bedankt,</source>
        <translation>Danke,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Hat es dir gefallen ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Schön !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Danke fürs Mitmachen und ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>bis zum nächsten Mal !</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>Drache</translation>
    </message>
</context>
<context>
    <name>lumo::FigureNames</name>
    <message>
        <source>figuur %1</source>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>lumo::Game</name>
    <message>
        <source>De bestanden van het spel zijn niet te vinden.</source>
        <translation>Die Dateien des Spiels sind nicht zu finden.</translation>
    </message>
    <message>
        <source>Je speelt zonder tijd, zodat je rustig kunt luisteren. Dat kun je veranderen bij de instellingen, bij tijd.</source>
        <translation>Du spielst ohne Uhr, damit du in Ruhe zuhören kannst. Das kannst du in den Einstellungen bei Zeit ändern.</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)</source>
        <translation>Schreib bitte deinen Namen. (höchstens 15 Zeichen)</translation>
    </message>
    <message>
        <source>Gebruik in dit scherm even de knop &apos;HELP&apos;</source>
        <translation>Nimm auf diesem Bildschirm den Knopf &apos;HILFE&apos;</translation>
    </message>
    <message>
        <source>voor iets meer uitleg bij dit programma.</source>
        <translation>für etwas mehr Erklärung zu diesem Spiel.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>DEIN NAME IST ...</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Willst du die 10 besten Punktzahlen sehen ?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <translation>ENDE von %1.</translation>
    </message>
    <message>
        <source>Lumo bewaart deze keer geen oefeningen, dus er is nog niets te zien.</source>
        <translation>Lumo speichert diesmal keine Übungen, also gibt es noch nichts zu sehen.</translation>
    </message>
    <message>
        <source>Mijn voortgang kan nu niet open: er ontbreekt een stukje van Lumo.</source>
        <translation>Mein Fortschritt kann jetzt nicht öffnen: ein Stück von Lumo fehlt.</translation>
    </message>
    <message>
        <source>Je kunt gewoon verder spelen. Vraag een grote mens om Lumo opnieuw te installeren.</source>
        <translation>Du kannst einfach weiterspielen. Bitte einen Erwachsenen, Lumo neu zu installieren.</translation>
    </message>
</context>
<context>
    <name>lumo::GameHistory</name>
    <message>
        <source>Het bestand met de oefeningen van vroeger was kapot.</source>
        <translation>Die Datei mit den früheren Übungen war kaputt.</translation>
    </message>
    <message>
        <source>Het is opzij gezet als %1,</source>
        <translation>Sie wurde als %1 zur Seite gelegt,</translation>
    </message>
    <message>
        <source>en Lumo begint een nieuw bestand.</source>
        <translation>und Lumo beginnt eine neue Datei.</translation>
    </message>
    <message>
        <source>De instelling voor de klassenserver klopt niet, dus Lumo stuurt niets naar de school.</source>
        <translation>Die Einstellung für den Klassenserver stimmt nicht, also schickt Lumo nichts an die Schule.</translation>
    </message>
    <message>
        <source>Je oefeningen blijven op deze computer bewaard. Zeg het tegen je juf of meester.</source>
        <translation>Deine Übungen bleiben auf diesem Computer gespeichert. Sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Lumo kan deze keer niet bewaren welke oefeningen je maakt.</source>
        <translation>Lumo kann diesmal nicht speichern, welche Übungen du machst.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen, en de 10 hoogste scores blijven bewaard.</source>
        <translation>Du kannst einfach spielen, und die 10 besten Punktzahlen bleiben gespeichert.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Der Klassenserver lässt Lumo nicht hinein: das Passwort stimmt nicht.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van Lumo niet.</source>
        <translation>Der Klassenserver kennt die Datenbank von Lumo nicht.</translation>
    </message>
    <message>
        <source>De klassenserver geeft Lumo geen toegang.</source>
        <translation>Der Klassenserver gibt Lumo keinen Zugang.</translation>
    </message>
    <message>
        <source>Lumo kan de instellingen van de school (lumo.conf) niet goed lezen.</source>
        <translation>Lumo kann die Einstellungen der Schule (lumo.conf) nicht richtig lesen.</translation>
    </message>
    <message>
        <source>Het bestand met je oefeningen mag alleen gelezen worden.</source>
        <translation>Die Datei mit deinen Übungen darf nur gelesen werden.</translation>
    </message>
    <message>
        <source>Wat je eerder deed, kun je nog wel bekijken.</source>
        <translation>Was du vorher gemacht hast, kannst du noch ansehen.</translation>
    </message>
    <message>
        <source>Waar Lumo de oefeningen bewaart, staat een bestand van een ander programma.</source>
        <translation>Wo Lumo die Übungen speichert, liegt eine Datei eines anderen Programms.</translation>
    </message>
    <message>
        <source>Lumo laat dat bestand met rust.</source>
        <translation>Lumo lässt diese Datei in Ruhe.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen.</source>
        <translation>Du kannst einfach spielen.</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>vorlesen</translation>
    </message>
    <message>
        <source>De klassenserver is nog niet klaar voor Lumo.</source>
        <translation>Der Klassenserver ist noch nicht bereit für Lumo.</translation>
    </message>
</context>
<context>
    <name>lumo::HelpScreen</name>
    <message>
        <source>Oeps! De uitleg (%1) is niet gevonden.</source>
        <translation>Hoppla! Die Hilfe (%1) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>uitleg</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <translation>  HILFE  zu  %1.</translation>
    </message>
</context>
<context>
    <name>lumo::IntroScreen</name>
    <message>
        <source>Versie 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source> &quot;FREEWARE&quot; : gratis te gebruiken.</source>
        <translation> &quot;FREEWARE&quot; : kostenlos zu benutzen.</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO DAVIRO&quot; VOOR MEER UITLEG.</source>
        <translation>KLICKE IM NÄCHSTEN FENSTER IM MENÜ AUF DEN KNOPF &quot;ÜBER DAVIRO&quot; FÜR MEHR ERKLÄRUNG.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Mit Dank an : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>lumo::MainScreen</name>
    <message>
        <source>Nog 1 seconde</source>
        <translation>Noch 1 Sekunde</translation>
    </message>
    <message>
        <source>Nog %1 seconden</source>
        <translation>Noch %1 Sekunden</translation>
    </message>
    <message>
        <source>Rustig aan, en in de juiste volgorde !</source>
        <translation>Ganz in Ruhe, in der richtigen Reihenfolge !</translation>
    </message>
    <message>
        <source>Zo snel mogelijk en in de juiste volgorde !</source>
        <translation>Schnell und in der richtigen Reihenfolge !</translation>
    </message>
    <message>
        <source>Klik ze aan in de juiste volgorde.</source>
        <translation>Klicke sie in der richtigen Reihenfolge an.</translation>
    </message>
    <message>
        <source>Klik ze aan voordat de tijd om is.</source>
        <translation>Klicke sie an, bevor die Zeit um ist.</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>de rij is vol</source>
        <translation>die Reihe ist voll</translation>
    </message>
    <message>
        <source>nog 1 plaats vrij</source>
        <translation>noch 1 Platz frei</translation>
    </message>
    <message>
        <source>nog %1 plaatsen vrij</source>
        <translation>noch %1 Plätze frei</translation>
    </message>
    <message>
        <source>%1 gekozen, %2.</source>
        <translation>%1 gewählt, %2.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Onthoud deze figuren </source>
        <translation>Merke dir diese Bilder </translation>
    </message>
    <message>
        <source>Nog eens</source>
        <translation>Noch mal</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Richtig ?</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <translation>Punkte :</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <translation>Übung :</translation>
    </message>
    <message>
        <source>Over DAVIRO</source>
        <translation>Über DAVIRO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIK : an / aus</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>HINTERGRUNDMUSIK : wähle aus</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HILFE : Erklärung</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Mijn voortgang</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>achtergrond</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>goed</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>opdracht</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>5 rijen van 5 figuren</source>
        <translation>5 Reihen mit 5 Bildern</translation>
    </message>
    <message>
        <source>Er loopt nu geen tijd.</source>
        <translation>Gerade läuft keine Zeit.</translation>
    </message>
    <message>
        <source>Je hebt alle tijd.</source>
        <translation>Du hast alle Zeit der Welt.</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Je hebt %1. Oefening %2 van %3.</source>
        <translation>Du hast %1. Übung %2 von %3.</translation>
    </message>
    <message>
        <source>Onthoud: %1</source>
        <translation>Merke dir: %1</translation>
    </message>
    <message>
        <source>%1, rij %2, kolom %3</source>
        <translation>%1, Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>Kies de figuren in dezelfde volgorde.</source>
        <translation>Wähle die Bilder in derselben Reihenfolge.</translation>
    </message>
    <message>
        <source>De tijd is om.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message>
        <source>Antwoord: %1</source>
        <translation>Antwort: %1</translation>
    </message>
</context>
<context>
    <name>lumo::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>kurz tanzen ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irisches Lied 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>kleine Sinfonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irisches Lied 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>Klaviermusik</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irisches Lied 3</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>Regentanz</translation>
    </message>
    <message>
        <source>speelt nu</source>
        <translation>spielt gerade</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Wähle die Musik :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>lumo::NameBox</name>
    <message>
        <source>Of klik op je naam:</source>
        <translation>Oder klicke auf deinen Namen:</translation>
    </message>
</context>
<context>
    <name>lumo::PinGate</name>
    <message>
        <source> minuten</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source> seconde</source>
        <translation> Sekunde</translation>
    </message>
    <message>
        <source> seconden</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>De pincode is te vaak verkeerd getypt. Probeer het over </source>
        <translation>Die PIN wurde zu oft falsch getippt. Versuchen Sie es in </translation>
    </message>
    <message>
        <source> opnieuw.</source>
        <translation> noch einmal.</translation>
    </message>
    <message>
        <source>Pincode voor ouders en leerkrachten:</source>
        <translation>PIN für Eltern und Lehrkräfte:</translation>
    </message>
    <message>
        <source>De pincode klopt niet. Probeer het over </source>
        <translation>Die PIN stimmt nicht. Versuchen Sie es in </translation>
    </message>
    <message>
        <source>De pincode klopt niet.</source>
        <translation>Die PIN stimmt nicht.</translation>
    </message>
    <message>
        <source>Kies een pincode van 4 tot 8 cijfers. Alleen wie de pincode kent, kan hier verder.</source>
        <translation>Wählen Sie eine PIN mit 4 bis 8 Ziffern. Nur wer die PIN kennt, kommt hier weiter.</translation>
    </message>
    <message>
        <source>Een pincode heeft 4 tot 8 cijfers, en niets anders.</source>
        <translation>Eine PIN hat 4 bis 8 Ziffern, und sonst nichts.</translation>
    </message>
    <message>
        <source>Typ dezelfde pincode nog een keer.</source>
        <translation>Tippen Sie dieselbe PIN noch einmal.</translation>
    </message>
    <message>
        <source>De twee pincodes zijn niet gelijk. Er is geen pincode bewaard.</source>
        <translation>Die beiden PINs sind nicht gleich. Es wurde keine PIN gespeichert.</translation>
    </message>
    <message>
        <source>De pincode kon niet worden bewaard.</source>
        <translation>Die PIN konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressEntry</name>
    <message>
        <source>er is nog geen kind om een rapport van te maken</source>
        <translation>es gibt noch kein Kind für einen Bericht</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  FORTSCHRITT.</translation>
    </message>
    <message>
        <source>Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!</source>
        <translation>Du hast noch keine Übungen gemacht. Drück auf Start und probier es aus!</translation>
    </message>
    <message>
        <source>Vandaag heb je </source>
        <translation>Heute hast du </translation>
    </message>
    <message>
        <source>Op </source>
        <translation>Am </translation>
    </message>
    <message>
        <source> heb je </source>
        <translation> hast du </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation> gemacht.</translation>
    </message>
    <message>
        <source> Nog geen rij helemaal juist, maar dat komt nog!</source>
        <translation> Noch keine Reihe ganz richtig, aber das kommt noch!</translation>
    </message>
    <message>
        <source> Je langste rij was </source>
        <translation> Deine längste Reihe war </translation>
    </message>
    <message>
        <source> Dat is langer dan de keer daarvoor. Goed zo!</source>
        <translation> Das ist länger als beim letzten Mal. Gut gemacht!</translation>
    </message>
    <message>
        <source> Net zo lang als de keer daarvoor.</source>
        <translation> Genauso lang wie beim letzten Mal.</translation>
    </message>
    <message>
        <source> Blijf oefenen, dan gaat het steeds beter.</source>
        <translation> Übe weiter, dann wird es immer besser.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>Für Eltern und Lehrkräfte</translation>
    </message>
    <message>
        <source>Alles is naar de school gestuurd.</source>
        <translation>Alles ist an die Schule geschickt.</translation>
    </message>
    <message>
        <source>Nog niet naar de school gestuurd: </source>
        <translation>Noch nicht an die Schule geschickt: </translation>
    </message>
    <message>
        <source> oefening.</source>
        <translation> Übung.</translation>
    </message>
    <message>
        <source> oefeningen.</source>
        <translation> Übungen.</translation>
    </message>
</context>
<context>
    <name>lumo::Report</name>
    <message>
        <source>Niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>Nicht mit &quot;von selbst&quot; gespielt.</translation>
    </message>
    <message>
        <source>Lumo - rapport van </source>
        <translation>Lumo - Bericht von </translation>
    </message>
    <message>
        <source>Periode: </source>
        <translation>Zeitraum: </translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Dagen gespeeld</source>
        <translation>Tage gespielt</translation>
    </message>
    <message>
        <source>Tijd gespeeld</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Helemaal juist</source>
        <translation>Ganz richtig</translation>
    </message>
    <message>
        <source> van de 100</source>
        <translation> von 100</translation>
    </message>
    <message>
        <source>Langste rij helemaal juist</source>
        <translation>Längste Reihe ganz richtig</translation>
    </message>
    <message>
        <source>nog geen</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>De rij &quot;vanzelf&quot; per dag</source>
        <translation>Die Reihe &quot;von selbst&quot; pro Tag</translation>
    </message>
    <message>
        <source>Met &quot;vanzelf&quot; kiest Lumo hoe lang de rij is: langer als het goed gaat, korter als het moeilijk is. Een stip is de langste rij van die dag; een dag zonder stip is niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>Mit &quot;von selbst&quot; wählt Lumo, wie lang die Reihe ist: länger, wenn es gut geht, kürzer, wenn es schwer ist. Ein Punkt ist die längste Reihe des Tages; ein Tag ohne Punkt wurde nicht mit &quot;von selbst&quot; gespielt.</translation>
    </message>
    <message>
        <source>Hoe ging het?</source>
        <translation>Wie ist es gelaufen?</translation>
    </message>
    <message>
        <source>niet bekend</source>
        <translation>nicht bekannt</translation>
    </message>
    <message>
        <source>minder dan een minuut</source>
        <translation>weniger als eine Minute</translation>
    </message>
    <message>
        <source>0 minuten</source>
        <translation>0 Minuten</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <translation>noch nicht gespielt</translation>
    </message>
    <message>
        <source> tot en met </source>
        <translation> bis </translation>
    </message>
    <message>
        <source> heeft nog geen oefeningen gedaan.</source>
        <translation> hat noch keine Übungen gemacht.</translation>
    </message>
    <message>
        <source>Zodra er gespeeld is, staat hier hoe het ging.</source>
        <translation>Sobald gespielt wurde, steht hier, wie es lief.</translation>
    </message>
    <message>
        <source>Samen beginnen met een korte rij maakt het makkelijk.</source>
        <translation>Gemeinsam mit einer kurzen Reihe anzufangen macht es leicht.</translation>
    </message>
    <message>
        <source> heeft op </source>
        <translation> hat an </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation> gemacht.</translation>
    </message>
    <message>
        <source>Van elke 100 oefeningen waren er </source>
        <translation>Von je 100 Übungen waren </translation>
    </message>
    <message>
        <source> helemaal juist</source>
        <translation> ganz richtig</translation>
    </message>
    <message>
        <source>, en de langste rij helemaal juist had </source>
        <translation>, und die längste ganz richtige Reihe hatte </translation>
    </message>
    <message>
        <source>; een hele rij juist komt nog.</source>
        <translation>; eine ganze Reihe richtig kommt noch.</translation>
    </message>
    <message>
        <source>Er is nog te weinig gespeeld om te zien of het beter gaat.</source>
        <translation>Es wurde noch zu wenig gespielt, um zu sehen, ob es besser wird.</translation>
    </message>
    <message>
        <source>Het gaat beter dan in het begin.</source>
        <translation>Es geht besser als am Anfang.</translation>
    </message>
    <message>
        <source>Het gaat minder goed dan in het begin; een kortere rij of meer tijd kan helpen.</source>
        <translation>Es geht weniger gut als am Anfang; eine kürzere Reihe oder mehr Zeit kann helfen.</translation>
    </message>
    <message>
        <source>Het gaat ongeveer even goed als in het begin.</source>
        <translation>Es geht ungefähr so gut wie am Anfang.</translation>
    </message>
    <message>
        <source>Lumo - rapport</source>
        <translation>Lumo - Bericht</translation>
    </message>
    <message>
        <source>het rapport kon niet worden gemaakt</source>
        <translation>der Bericht konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>lumo::Rules</name>
    <message>
        <source>Je krijgt hiervoor %1 punt.</source>
        <translation>Dafür bekommst du %1 Punkt.</translation>
    </message>
    <message>
        <source>Je krijgt hiervoor %1 punten.</source>
        <translation>Dafür bekommst du %1 Punkte.</translation>
    </message>
    <message>
        <source>Probeer de volgende oefening eens.</source>
        <translation>Probier mal die nächste Übung.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>PRIMA !</translation>
    </message>
    <message>
        <source>Je hebt ALLES JUIST onthouden.</source>
        <translation>Du hast dir ALLES RICHTIG gemerkt.</translation>
    </message>
    <message>
        <source>plus %1 punt voor de tijd die over is.</source>
        <translation>plus %1 Punkt für die übrige Zeit.</translation>
    </message>
    <message>
        <source>plus %1 punten voor de tijd die over is.</source>
        <translation>plus %1 Punkte für die übrige Zeit.</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>HOPPLA !</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtje juist onthouden.</source>
        <translation>Du hast dir %1 Bild richtig gemerkt.</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtjes juist onthouden.</source>
        <translation>Du hast dir %1 Bilder richtig gemerkt.</translation>
    </message>
    <message>
        <source>plus 0 voor de tijd die over is.</source>
        <translation>plus 0 für die übrige Zeit.</translation>
    </message>
    <message>
        <source>plus 1 punt voor de tijd die over is.</source>
        <translation>plus 1 Punkt für die übrige Zeit.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <translation>ENDE DER ÜBUNGEN !</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.</source>
        <translation>Du hast %1 Übungen gemacht.</translation>
    </message>
    <message>
        <source>Klik op &apos;Nog eens&apos; of sluit af.</source>
        <translation>Klicke auf &apos;Noch mal&apos; oder höre auf.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoreFile</name>
    <message>
        <source>De scores kunnen niet bewaard worden.</source>
        <translation>Die Punktzahlen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Zolang je speelt, staan ze wel in de top 10.</source>
        <translation>Solange du spielst, stehen sie trotzdem in den Top 10.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoresScreen</name>
    <message>
        <source>%1. nog leeg</source>
        <translation>%1. noch leer</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>Freund</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Spieler :</translation>
    </message>
    <message>
        <source>S</source>
        <translation>P</translation>
    </message>
    <message>
        <source>N</source>
        <translation>S</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>P = Punkte</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>S = Stufe</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <translation>  %1  -  DIE TOP 10.</translation>
    </message>
    <message>
        <source>Jij staat op plaats %1.</source>
        <translation>Du bist auf Platz %1.</translation>
    </message>
    <message>
        <source>Je staat niet in de top 10.</source>
        <translation>Du bist nicht in den Top 10.</translation>
    </message>
    <message>
        <source>De top 10 is nog leeg.</source>
        <translation>Die Top 10 ist noch leer.</translation>
    </message>
    <message>
        <source>De andere plaatsen zijn nog leeg.</source>
        <translation>Die anderen Plätze sind noch leer.</translation>
    </message>
    <message>
        <source>, dat ben jij.</source>
        <translation>, das bist du.</translation>
    </message>
    <message>
        <source>, dat ben jij</source>
        <translation>, das bist du</translation>
    </message>
</context>
<context>
    <name>lumo::ServerCheck</name>
    <message>
        <source>De klassenserver %1 is klaar: deze computer kan zijn oefeningen sturen.</source>
        <translation>Der Klassenserver %1 ist bereit: dieser Computer kann seine Übungen schicken.</translation>
    </message>
    <message>
        <source>Er staat geen klassenserver in lumo.conf: de geschiedenis blijft op deze computer.</source>
        <translation>In lumo.conf steht kein Klassenserver: der Verlauf bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Het adres van de klassenserver in lumo.conf is niet te gebruiken.</source>
        <translation>Die Adresse des Klassenservers in lumo.conf ist nicht zu gebrauchen.</translation>
    </message>
    <message>
        <source>De klassenserver %1 is niet te bereiken. Kijk of de server aanstaat, en of de naam en de poort in lumo.conf kloppen.</source>
        <translation>Der Klassenserver %1 ist nicht erreichbar. Prüfen Sie, ob der Server läuft und ob Name und Port in lumo.conf stimmen.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo niet binnen: de gebruiker of het wachtwoord klopt niet. Het wachtwoord staat in ~/.pgpass (of het bestand van PGPASSFILE).</source>
        <translation>Der Klassenserver %1 lässt Lumo nicht hinein: Benutzer oder Passwort stimmt nicht. Das Passwort steht in ~/.pgpass (oder der Datei aus PGPASSFILE).</translation>
    </message>
    <message>
        <source>De database van %1 bestaat niet op de server.</source>
        <translation>Die Datenbank von %1 gibt es auf dem Server nicht.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is verlopen of nog niet geldig. Kijk de datum en de klok van deze computer en van de server na.</source>
        <translation>Das Zertifikat des Klassenservers %1 ist abgelaufen oder noch nicht gültig. Prüfen Sie Datum und Uhr dieses Computers und des Servers.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is voor een andere naam gemaakt. Gebruik in lumo.conf de naam die in het certificaat staat.</source>
        <translation>Das Zertifikat des Klassenservers %1 wurde für einen anderen Namen gemacht. Verwenden Sie in lumo.conf den Namen aus dem Zertifikat.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 wordt niet vertrouwd.</source>
        <translation>Dem Zertifikat des Klassenservers %1 wird nicht vertraut.</translation>
    </message>
    <message>
        <source>Op de klassenserver %1 staan de tabellen van Lumo niet. Voer lumo --school-setup uit als beheerder van de server; tot dan bewaart elke computer zijn oefeningen zelf, en daarna worden ze vanzelf gestuurd.</source>
        <translation>Auf dem Klassenserver %1 sind die Tabellen von Lumo nicht. Führen Sie lumo --school-setup als Verwalter des Servers aus; bis dahin speichert jeder Computer seine Übungen selbst, danach werden sie von selbst geschickt.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo binnen, maar Lumo mag er geen oefeningen bewaren. Voer lumo --school-setup uit als beheerder van de server.</source>
        <translation>Der Klassenserver %1 lässt Lumo hinein, aber Lumo darf dort keine Übungen speichern. Führen Sie lumo --school-setup als Verwalter des Servers aus.</translation>
    </message>
    <message>
        <source>De klassenserver %1 gaf binnen %2 seconden geen antwoord: hij is te druk, of iets anders houdt de tabellen van Lumo vast.</source>
        <translation>Der Klassenserver %1 hat in %2 Sekunden nicht geantwortet: er ist zu beschäftigt, oder etwas anderes hält die Tabellen von Lumo fest.</translation>
    </message>
    <message>
        <source>De klassenserver %1 weigert.</source>
        <translation>Der Klassenserver %1 lehnt ab.</translation>
    </message>
</context>
<context>
    <name>lumo::SettingsPanel</name>
    <message>
        <source>Voorlezen kan niet op deze computer.</source>
        <translation>Vorlesen geht auf diesem Computer nicht.</translation>
    </message>
    <message>
        <source>aantal figuren ? </source>
        <translation>wie viele Bilder ? </translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>von selbst</translation>
    </message>
    <message>
        <source>tijd ?</source>
        <translation>Zeit ?</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>mehr Zeit</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>ohne Uhr</translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation>vorlesen ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>an / aus</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>vorlesen</translation>
    </message>
    <message>
        <source>aantal oefeningen ? </source>
        <translation>wie viele Übungen ? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>Töne ?</translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation>Sprache ?</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
