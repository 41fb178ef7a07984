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
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  FORTSCHRITT.</translation>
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
