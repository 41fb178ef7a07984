<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="nl">
<context>
    <name>lumo::AboutScreen</name>
    <message>
        <source>   DAVIRO - Uw partner in educatieve software</source>
        <translation>   DAVIRO - Votre partenaire en logiciels éducatifs</translation>
    </message>
    <message>
        <source>Dit scherm sluit alleen met de knop &quot;Ik heb de overeenkomst gelezen en ga akkoord&quot; onderaan, of met Alt+A.</source>
        <translation>Cet écran se ferme seulement avec le bouton &quot;J&apos;ai lu l&apos;accord et je suis d&apos;accord&quot; en bas, ou avec Alt+A.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Site web : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>CONTRAT D&apos;UTILISATION</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>J&apos;ai lu l&apos;accord et je suis d&apos;&amp;accord</translation>
    </message>
</context>
<context>
    <name>lumo::AdultsWindow</name>
    <message>
        <source>de geschiedenis kan niet worden gelezen</source>
        <translation>l&apos;historique ne peut pas être lu</translation>
    </message>
    <message>
        <source>schrijven mislukt</source>
        <translation>l&apos;écriture a échoué</translation>
    </message>
    <message>
        <source>Rapport afdrukken</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>: de klassenserver gaf niet op tijd antwoord.</source>
        <translation>: le serveur de la classe n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>: de tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>: les tables de Lumo ne sont pas sur le serveur de la classe.</translation>
    </message>
    <message>
        <source>: de klassenserver is niet te bereiken.</source>
        <translation>: le serveur de la classe est injoignable.</translation>
    </message>
    <message>
        <source>Verbonden met de klassenserver.</source>
        <translation>Connecté au serveur de la classe.</translation>
    </message>
    <message>
        <source>De klassenserver is niet te bereiken.</source>
        <translation>Le serveur de la classe est injoignable.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Le serveur de la classe ne laisse pas entrer Lumo : le mot de passe n&apos;est pas bon.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van lumo.conf niet.</source>
        <translation>Le serveur de la classe ne connaît pas la base de données de lumo.conf.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet doen wat nodig is (geen rechten).</source>
        <translation>Le serveur de la classe n&apos;autorise pas Lumo à faire ce qu&apos;il faut (pas de droits).</translation>
    </message>
    <message>
        <source>De tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>Les tables de Lumo ne sont pas sur le serveur de la classe.</translation>
    </message>
    <message>
        <source>De klassenserver antwoordde niet op tijd.</source>
        <translation>Le serveur de la classe n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver is mislukt.</source>
        <translation>La connexion au serveur de la classe a échoué.</translation>
    </message>
    <message>
        <source>Alle spelers</source>
        <translation>Tous les joueurs</translation>
    </message>
    <message>
        <source>Verbinding testen</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Instellingen van dit kind</source>
        <translation>Réglages de cet enfant</translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>tout seul</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>plus de temps</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>sans chrono</translation>
    </message>
    <message>
        <source>Geluiden</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Voorlezen</source>
        <translation>Lecture à voix haute</translation>
    </message>
    <message>
        <source>Figuren:</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>Tijd:</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Oefeningen:</source>
        <translation>Exercices :</translation>
    </message>
    <message>
        <source>Taal:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Instellingen bewaren</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Tous les enfants</translation>
    </message>
    <message>
        <source>Geschiedenis wissen</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Enregistrer en CSV ...</translation>
    </message>
    <message>
        <source>Rapport bewaren ...</source>
        <translation>Enregistrer le rapport ...</translation>
    </message>
    <message>
        <source>Rapport afdrukken ...</source>
        <translation>Imprimer le rapport ...</translation>
    </message>
    <message>
        <source>Een ander kind laten spelen</source>
        <translation>Laisser jouer un autre enfant</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver wordt nagekeken ...</source>
        <translation>Vérification de la connexion au serveur de la classe ...</translation>
    </message>
    <message>
        <source>De verbinding wordt getest ...</source>
        <translation>Test de la connexion ...</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Helemaal juist (van de 100)</source>
        <translation>Tout juste (sur 100)</translation>
    </message>
    <message>
        <source>Langste rij</source>
        <translation>Plus longue rangée</translation>
    </message>
    <message>
        <source>niet gespeeld in 7 dagen</source>
        <translation>pas joué depuis 7 jours</translation>
    </message>
    <message>
        <source>gaat achteruit</source>
        <translation>en recul</translation>
    </message>
    <message>
        <source>Klas</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>De hele klas</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>De lijst van de klas kon niet worden opgehaald</source>
        <translation>La liste de la classe n&apos;a pas pu être récupérée</translation>
    </message>
    <message>
        <source>De lijst van de klas wordt opgehaald ...</source>
        <translation>Récupération de la liste de la classe ...</translation>
    </message>
    <message>
        <source>De voortgang van </source>
        <translation>Progrès de </translation>
    </message>
    <message>
        <source>Kies een kind in de lijst.</source>
        <translation>Choisissez un enfant dans la liste.</translation>
    </message>
    <message>
        <source>De instellingen van </source>
        <translation>Les réglages de </translation>
    </message>
    <message>
        <source> zijn bewaard. Ze gelden de volgende keer dat </source>
        <translation> sont enregistrés. Ils valent la prochaine fois que </translation>
    </message>
    <message>
        <source> begint.</source>
        <translation> commence.</translation>
    </message>
    <message>
        <source>De instellingen konden niet worden bewaard.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Kies eerst een kind in de lijst.</source>
        <translation>Choisissez d&apos;abord un enfant dans la liste.</translation>
    </message>
    <message>
        <source>Op deze computer is niets van </source>
        <translation>Rien n&apos;est enregistré sur cet ordinateur pour </translation>
    </message>
    <message>
        <source> bewaard.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Wilt u alles wissen wat Lumo van </source>
        <translation>Voulez-vous effacer tout ce que Lumo a gardé pour </translation>
    </message>
    <message>
        <source> bewaard heeft (</source>
        <translation> (</translation>
    </message>
    <message>
        <source>Het wissen is niet gelukt.</source>
        <translation>L&apos;effacement n&apos;a pas marché.</translation>
    </message>
    <message>
        <source>Bewaren als CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Bezig met bewaren ...</source>
        <translation>Enregistrement ...</translation>
    </message>
    <message>
        <source>Bewaard in </source>
        <translation>Enregistré dans </translation>
    </message>
    <message>
        <source>, met alleen de oefeningen van deze computer.</source>
        <translation>, avec seulement les exercices de cet ordinateur.</translation>
    </message>
    <message>
        <source>Het bestand kon niet worden bewaard:</source>
        <translation>Le fichier n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald. Het rapport heeft alleen de kinderen van deze computer.</source>
        <translation>Les exercices de la classe n&apos;ont pas pu être récupérés. Le rapport n&apos;a que les enfants de cet ordinateur.</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald</source>
        <translation>Les exercices de la classe n&apos;ont pas pu être récupérés</translation>
    </message>
    <message>
        <source>Er is nog geen kind om een rapport van te maken.</source>
        <translation>Il n&apos;y a pas encore d&apos;enfant pour faire un rapport.</translation>
    </message>
    <message>
        <source>Het rapport is bewaard in </source>
        <translation>Le rapport est enregistré dans </translation>
    </message>
    <message>
        <source>Het rapport kon niet worden bewaard:</source>
        <translation>Le rapport n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>Rapport bewaren</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>  LUMO  -  VOOR OUDERS EN LEERKRACHTEN.</source>
        <translation>  LUMO  -  POUR LES PARENTS ET LES ENSEIGNANTS.</translation>
    </message>
    <message>
        <source>De lijst van de klas is alleen te zien met de inlog van een leerkracht.</source>
        <translation>La liste de la classe n&apos;est visible qu&apos;avec la connexion d&apos;un enseignant.</translation>
    </message>
    <message>
        <source>Taal van dit scherm:</source>
        <translation>Langue de cet écran :</translation>
    </message>
</context>
<context>
    <name>lumo::ChildCharts</name>
    <message>
        <source>minder dan een minuut</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>images</translation>
    </message>
    <message>
        <source>van de 100</source>
        <translation>sur 100</translation>
    </message>
    <message>
        <source>Laat zien:</source>
        <translation>Montrer :</translation>
    </message>
    <message>
        <source>de laatste 8 weken</source>
        <translation>les 8 dernières semaines</translation>
    </message>
    <message>
        <source>de laatste 6 maanden</source>
        <translation>les 6 derniers mois</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>Laat zien</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>Langste rij en juiste plaatsen per dag</source>
        <translation>Plus longue rangée et bonnes places par jour</translation>
    </message>
    <message>
        <source>rij vanzelf</source>
        <translation>rangée toute seule</translation>
    </message>
    <message>
        <source>juiste plaatsen (van de 100)</source>
        <translation>bonnes places (sur 100)</translation>
    </message>
    <message>
        <source>langste rij helemaal juist</source>
        <translation>plus longue rangée toute juste</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop je gespeeld hebt; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Chaque point est un jour où tu as joué ; un jour sans jeu reste vide, et une ligne commence une nouvelle semaine chaque lundi. Bleu : la plus longue rangée toute juste, en images (à gauche). Orange : combien d&apos;images étaient à la bonne place, sur 100 (à droite) : 100, c&apos;est tout juste.</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop %1 gespeeld heeft; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Chaque point est un jour où %1 a joué ; un jour sans jeu reste vide, et une ligne commence une nouvelle semaine chaque lundi. Bleu : la plus longue rangée toute juste, en images (à gauche). Orange : combien d&apos;images étaient à la bonne place, sur 100 (à droite) : 100, c&apos;est tout juste.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat je met &quot;vanzelf&quot; speelde.</source>
        <translation> Carrés violets : la rangée toute seule, aussi longue que Lumo l&apos;a fait grandir les jours où tu as joué avec &quot;tout seul&quot;.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat %1 met &quot;vanzelf&quot; speelde.</source>
        <translation> Carrés violets : la rangée toute seule, aussi longue que Lumo l&apos;a fait grandir les jours où %1 a joué avec &quot;tout seul&quot;.</translation>
    </message>
    <message>
        <source>Minuten per dag</source>
        <translation>Minutes par jour</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heb je gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %1.</source>
        <translation>Chaque barre est un jour : tant de minutes tu as joué (une pause de plus de 5 minutes ne compte pas). Pas de barre : pas joué ce jour-là. En tout : %1.</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heeft %1 gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %2.</source>
        <translation>Chaque barre est un jour : tant de minutes %1 a joué (une pause de plus de 5 minutes ne compte pas). Pas de barre : pas joué ce jour-là. En tout : %2.</translation>
    </message>
    <message>
        <source>Deze week en vorige week</source>
        <translation>Cette semaine et la semaine dernière</translation>
    </message>
    <message>
        <source>vorige week</source>
        <translation>semaine dernière</translation>
    </message>
    <message>
        <source>deze week</source>
        <translation>cette semaine</translation>
    </message>
    <message>
        <source>ma</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>di</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>do</source>
        <translation>jeu</translation>
    </message>
    <message>
        <source>vr</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>za</source>
        <translation>sam</translation>
    </message>
    <message>
        <source>zo</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>exercices</translation>
    </message>
    <message>
        <source>Oefeningen per dag, deze week naast vorige week. Deze week: </source>
        <translation>Exercices par jour, cette semaine à côté de la semaine dernière. Cette semaine : </translation>
    </message>
    <message>
        <source> in </source>
        <translation> en </translation>
    </message>
    <message>
        <source>. Vorige week: </source>
        <translation>. Semaine dernière : </translation>
    </message>
</context>
<context>
    <name>lumo::Counts</name>
    <message>
        <source>minuut</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>oefening</source>
        <translation>exercice</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>exercices</translation>
    </message>
    <message>
        <source>figuur</source>
        <translation>image</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>images</translation>
    </message>
    <message>
        <source>uur</source>
        <translation>h</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>dagen</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <comment>2-4</comment>
        <translation>exercices</translation>
    </message>
    <message>
        <source>minuten</source>
        <comment>2-4</comment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>figuren</source>
        <comment>2-4</comment>
        <translation>images</translation>
    </message>
    <message>
        <source>dagen</source>
        <comment>2-4</comment>
        <translation>jours</translation>
    </message>
    <message>
        <source>uur</source>
        <comment>2-4</comment>
        <translation>h</translation>
    </message>
</context>
<context>
    <name>lumo::EndScreen</name>
    <message>
        <source>Bedankt,</source>
        <translation>Merci,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Ça t&apos;a plu ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Super !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Merci d&apos;avoir joué et ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>à la prochaine fois !</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>dragon</translation>
    </message>
</context>
<context>
    <name>lumo::FigureNames</name>
    <message>
        <source>figuur %1</source>
        <translation>image %1</translation>
    </message>
</context>
<context>
    <name>lumo::Game</name>
    <message>
        <source>De bestanden van het spel zijn niet te vinden.</source>
        <translation>Les fichiers du jeu sont introuvables.</translation>
    </message>
    <message>
        <source>Je speelt zonder tijd, zodat je rustig kunt luisteren. Dat kun je veranderen bij de instellingen, bij tijd.</source>
        <translation>Tu joues sans chrono, pour écouter tranquillement. Tu peux changer cela dans les réglages, à temps.</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)</source>
        <translation>Écris ton prénom, s&apos;il te plaît. (15 lettres au plus)</translation>
    </message>
    <message>
        <source>Gebruik in dit scherm even de knop &apos;HELP&apos;</source>
        <translation>Sur cet écran, utilise le bouton &apos;AIDE&apos;</translation>
    </message>
    <message>
        <source>voor iets meer uitleg bij dit programma.</source>
        <translation>pour en savoir un peu plus sur ce jeu.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>TON PRÉNOM EST ...</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Tu veux voir les 10 meilleurs scores ?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <translation>FIN de %1.</translation>
    </message>
    <message>
        <source>Lumo bewaart deze keer geen oefeningen, dus er is nog niets te zien.</source>
        <translation>Lumo ne garde pas d&apos;exercices cette fois, il n&apos;y a donc rien à voir.</translation>
    </message>
    <message>
        <source>Mijn voortgang kan nu niet open: er ontbreekt een stukje van Lumo.</source>
        <translation>Mes progrès ne peut pas s&apos;ouvrir : il manque un morceau de Lumo.</translation>
    </message>
    <message>
        <source>Je kunt gewoon verder spelen. Vraag een grote mens om Lumo opnieuw te installeren.</source>
        <translation>Tu peux continuer à jouer. Demande à un adulte de réinstaller Lumo.</translation>
    </message>
</context>
<context>
    <name>lumo::GameHistory</name>
    <message>
        <source>Het bestand met de oefeningen van vroeger was kapot.</source>
        <translation>Le fichier des exercices d&apos;avant était abîmé.</translation>
    </message>
    <message>
        <source>Het is opzij gezet als %1,</source>
        <translation>Il a été mis de côté sous le nom %1,</translation>
    </message>
    <message>
        <source>en Lumo begint een nieuw bestand.</source>
        <translation>et Lumo commence un nouveau fichier.</translation>
    </message>
    <message>
        <source>De instelling voor de klassenserver klopt niet, dus Lumo stuurt niets naar de school.</source>
        <translation>Le réglage du serveur de la classe n&apos;est pas bon, donc Lumo n&apos;envoie rien à l&apos;école.</translation>
    </message>
    <message>
        <source>Je oefeningen blijven op deze computer bewaard. Zeg het tegen je juf of meester.</source>
        <translation>Tes exercices restent sur cet ordinateur. Dis-le à ta maîtresse ou ton maître.</translation>
    </message>
    <message>
        <source>Lumo kan deze keer niet bewaren welke oefeningen je maakt.</source>
        <translation>Cette fois, Lumo ne peut pas garder les exercices que tu fais.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen, en de 10 hoogste scores blijven bewaard.</source>
        <translation>Tu peux jouer quand même, et les 10 meilleurs scores restent gardés.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Le serveur de la classe ne laisse pas entrer Lumo : le mot de passe n&apos;est pas bon.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van Lumo niet.</source>
        <translation>Le serveur de la classe ne connaît pas la base de données de Lumo.</translation>
    </message>
    <message>
        <source>De klassenserver geeft Lumo geen toegang.</source>
        <translation>Le serveur de la classe ne donne pas accès à Lumo.</translation>
    </message>
    <message>
        <source>Lumo kan de instellingen van de school (lumo.conf) niet goed lezen.</source>
        <translation>Lumo n&apos;arrive pas à bien lire les réglages de l&apos;école (lumo.conf).</translation>
    </message>
    <message>
        <source>Het bestand met je oefeningen mag alleen gelezen worden.</source>
        <translation>Le fichier de tes exercices peut seulement être lu.</translation>
    </message>
    <message>
        <source>Wat je eerder deed, kun je nog wel bekijken.</source>
        <translation>Tu peux encore regarder ce que tu as fait avant.</translation>
    </message>
    <message>
        <source>Waar Lumo de oefeningen bewaart, staat een bestand van een ander programma.</source>
        <translation>Là où Lumo garde les exercices, il y a un fichier d&apos;un autre programme.</translation>
    </message>
    <message>
        <source>Lumo laat dat bestand met rust.</source>
        <translation>Lumo laisse ce fichier tranquille.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen.</source>
        <translation>Tu peux jouer quand même.</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>lire à voix haute</translation>
    </message>
    <message>
        <source>De klassenserver is nog niet klaar voor Lumo.</source>
        <translation>Le serveur de la classe n&apos;est pas encore prêt pour Lumo.</translation>
    </message>
</context>
<context>
    <name>lumo::HelpScreen</name>
    <message>
        <source>Oeps! De uitleg (%1) is niet gevonden.</source>
        <translation>Oups ! L&apos;aide (%1) est introuvable.</translation>
    </message>
    <message>
        <source>uitleg</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <translation>  AIDE  pour  %1.</translation>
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
        <translation> &quot;FREEWARE&quot; : gratuit.</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO DAVIRO&quot; VOOR MEER UITLEG.</source>
        <translation>DANS L&apos;ÉCRAN SUIVANT, CLIQUE DANS LE MENU SUR LE BOUTON &quot;À PROPOS DE DAVIRO&quot; POUR EN SAVOIR PLUS.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Merci à : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>lumo::MainScreen</name>
    <message>
        <source>Nog 1 seconde</source>
        <translation>Encore 1 seconde</translation>
    </message>
    <message>
        <source>Nog %1 seconden</source>
        <translation>Encore %1 secondes</translation>
    </message>
    <message>
        <source>Rustig aan, en in de juiste volgorde !</source>
        <translation>Prends ton temps, dans le bon ordre !</translation>
    </message>
    <message>
        <source>Zo snel mogelijk en in de juiste volgorde !</source>
        <translation>Vite, et dans le bon ordre !</translation>
    </message>
    <message>
        <source>Klik ze aan in de juiste volgorde.</source>
        <translation>Clique dessus dans le bon ordre.</translation>
    </message>
    <message>
        <source>Klik ze aan voordat de tijd om is.</source>
        <translation>Clique dessus avant la fin du temps.</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>de rij is vol</source>
        <translation>la rangée est pleine</translation>
    </message>
    <message>
        <source>nog 1 plaats vrij</source>
        <translation>encore 1 place libre</translation>
    </message>
    <message>
        <source>nog %1 plaatsen vrij</source>
        <translation>encore %1 places libres</translation>
    </message>
    <message>
        <source>%1 gekozen, %2.</source>
        <translation>%1 choisi, %2.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Onthoud deze figuren </source>
        <translation>Retiens ces images </translation>
    </message>
    <message>
        <source>Nog eens</source>
        <translation>Encore</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Juste ?</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <translation>Exercice :</translation>
    </message>
    <message>
        <source>Over DAVIRO</source>
        <translation>À propos de DAVIRO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIQUE : oui / non</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>MUSIQUE DE FOND : fais ton choix</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>AIDE : Explications</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>Mijn voortgang</source>
        <translation>Mes progrès</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>achtergrond</source>
        <translation>fond</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>dragon</translation>
    </message>
    <message>
        <source>goed</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>opdracht</source>
        <translation>consigne</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>images</translation>
    </message>
    <message>
        <source>5 rijen van 5 figuren</source>
        <translation>5 rangées de 5 images</translation>
    </message>
    <message>
        <source>Er loopt nu geen tijd.</source>
        <translation>Le temps ne compte pas maintenant.</translation>
    </message>
    <message>
        <source>Je hebt alle tijd.</source>
        <translation>Tu as tout ton temps.</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Je hebt %1. Oefening %2 van %3.</source>
        <translation>Tu as %1. Exercice %2 sur %3.</translation>
    </message>
    <message>
        <source>Onthoud: %1</source>
        <translation>Retiens : %1</translation>
    </message>
    <message>
        <source>%1, rij %2, kolom %3</source>
        <translation>%1, rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>Kies de figuren in dezelfde volgorde.</source>
        <translation>Choisis les images dans le même ordre.</translation>
    </message>
    <message>
        <source>De tijd is om.</source>
        <translation>Le temps est fini.</translation>
    </message>
    <message>
        <source>Antwoord: %1</source>
        <translation>Réponse : %1</translation>
    </message>
</context>
<context>
    <name>lumo::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>on danse ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>air irlandais 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>petite symphonie</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>air irlandais 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>air irlandais 3</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>danse de la pluie</translation>
    </message>
    <message>
        <source>speelt nu</source>
        <translation>joue maintenant</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Choisis la musique :</translation>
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
        <translation>Ou clique sur ton prénom :</translation>
    </message>
</context>
<context>
    <name>lumo::PinGate</name>
    <message>
        <source> minuten</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source> seconde</source>
        <translation> seconde</translation>
    </message>
    <message>
        <source> seconden</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>De pincode is te vaak verkeerd getypt. Probeer het over </source>
        <translation>Le code a été mal tapé trop souvent. Réessayez dans </translation>
    </message>
    <message>
        <source> opnieuw.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Pincode voor ouders en leerkrachten:</source>
        <translation>Code pour les parents et les enseignants :</translation>
    </message>
    <message>
        <source>De pincode klopt niet. Probeer het over </source>
        <translation>Le code n&apos;est pas bon. Réessayez dans </translation>
    </message>
    <message>
        <source>De pincode klopt niet.</source>
        <translation>Le code n&apos;est pas bon.</translation>
    </message>
    <message>
        <source>Kies een pincode van 4 tot 8 cijfers. Alleen wie de pincode kent, kan hier verder.</source>
        <translation>Choisissez un code de 4 à 8 chiffres. Seul qui connaît le code peut continuer ici.</translation>
    </message>
    <message>
        <source>Een pincode heeft 4 tot 8 cijfers, en niets anders.</source>
        <translation>Un code a de 4 à 8 chiffres, et rien d&apos;autre.</translation>
    </message>
    <message>
        <source>Typ dezelfde pincode nog een keer.</source>
        <translation>Tapez le même code encore une fois.</translation>
    </message>
    <message>
        <source>De twee pincodes zijn niet gelijk. Er is geen pincode bewaard.</source>
        <translation>Les deux codes ne sont pas pareils. Aucun code n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>De pincode kon niet worden bewaard.</source>
        <translation>Le code n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressEntry</name>
    <message>
        <source>er is nog geen kind om een rapport van te maken</source>
        <translation>il n&apos;y a pas encore d&apos;enfant pour faire un rapport</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  PROGRÈS.</translation>
    </message>
    <message>
        <source>Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!</source>
        <translation>Tu n&apos;as pas encore fait d&apos;exercices. Appuie sur Jouer et essaie !</translation>
    </message>
    <message>
        <source>Vandaag heb je </source>
        <translation>Aujourd&apos;hui tu as fait </translation>
    </message>
    <message>
        <source>Op </source>
        <translation>Le </translation>
    </message>
    <message>
        <source> heb je </source>
        <translation> tu as fait </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> Nog geen rij helemaal juist, maar dat komt nog!</source>
        <translation> Pas encore de rangée toute juste, mais ça viendra !</translation>
    </message>
    <message>
        <source> Je langste rij was </source>
        <translation> Ta plus longue rangée était de </translation>
    </message>
    <message>
        <source> Dat is langer dan de keer daarvoor. Goed zo!</source>
        <translation> C&apos;est plus long que la fois d&apos;avant. Bravo !</translation>
    </message>
    <message>
        <source> Net zo lang als de keer daarvoor.</source>
        <translation> Aussi long que la fois d&apos;avant.</translation>
    </message>
    <message>
        <source> Blijf oefenen, dan gaat het steeds beter.</source>
        <translation> Continue à t&apos;entraîner, et ça ira de mieux en mieux.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>Pour les parents et les enseignants</translation>
    </message>
    <message>
        <source>Alles is naar de school gestuurd.</source>
        <translation>Tout a été envoyé à l&apos;école.</translation>
    </message>
    <message>
        <source>Nog niet naar de school gestuurd: </source>
        <translation>Pas encore envoyé à l&apos;école : </translation>
    </message>
    <message>
        <source> oefening.</source>
        <translation> exercice.</translation>
    </message>
    <message>
        <source> oefeningen.</source>
        <translation> exercices.</translation>
    </message>
</context>
<context>
    <name>lumo::Report</name>
    <message>
        <source>Niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>Pas joué avec &quot;tout seul&quot;.</translation>
    </message>
    <message>
        <source>Lumo - rapport van </source>
        <translation>Lumo - rapport de </translation>
    </message>
    <message>
        <source>Periode: </source>
        <translation>Période : </translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Dagen gespeeld</source>
        <translation>Jours joués</translation>
    </message>
    <message>
        <source>Tijd gespeeld</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Helemaal juist</source>
        <translation>Tout juste</translation>
    </message>
    <message>
        <source> van de 100</source>
        <translation> sur 100</translation>
    </message>
    <message>
        <source>Langste rij helemaal juist</source>
        <translation>Plus longue rangée toute juste</translation>
    </message>
    <message>
        <source>nog geen</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>De rij &quot;vanzelf&quot; per dag</source>
        <translation>La rangée &quot;tout seul&quot; par jour</translation>
    </message>
    <message>
        <source>Met &quot;vanzelf&quot; kiest Lumo hoe lang de rij is: langer als het goed gaat, korter als het moeilijk is. Een stip is de langste rij van die dag; een dag zonder stip is niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>Avec &quot;tout seul&quot;, Lumo choisit la longueur de la rangée : plus longue quand ça va bien, plus courte quand c&apos;est difficile. Un point est la plus longue rangée du jour ; un jour sans point n&apos;a pas été joué avec &quot;tout seul&quot;.</translation>
    </message>
    <message>
        <source>Hoe ging het?</source>
        <translation>Comment ça s&apos;est passé ?</translation>
    </message>
    <message>
        <source>niet bekend</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>minder dan een minuut</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message>
        <source>0 minuten</source>
        <translation>0 minute</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <translation>pas encore joué</translation>
    </message>
    <message>
        <source> tot en met </source>
        <translation> au </translation>
    </message>
    <message>
        <source> heeft nog geen oefeningen gedaan.</source>
        <translation> n&apos;a pas encore fait d&apos;exercices.</translation>
    </message>
    <message>
        <source>Zodra er gespeeld is, staat hier hoe het ging.</source>
        <translation>Dès qu&apos;on a joué, on voit ici comment ça s&apos;est passé.</translation>
    </message>
    <message>
        <source>Samen beginnen met een korte rij maakt het makkelijk.</source>
        <translation>Commencer ensemble avec une rangée courte rend les choses faciles.</translation>
    </message>
    <message>
        <source> heeft op </source>
        <translation> a fait, en </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Van elke 100 oefeningen waren er </source>
        <translation>Sur 100 exercices, </translation>
    </message>
    <message>
        <source> helemaal juist</source>
        <translation> étaient tout justes</translation>
    </message>
    <message>
        <source>, en de langste rij helemaal juist had </source>
        <translation>, et la plus longue rangée toute juste avait </translation>
    </message>
    <message>
        <source>; een hele rij juist komt nog.</source>
        <translation> ; une rangée toute juste viendra.</translation>
    </message>
    <message>
        <source>Er is nog te weinig gespeeld om te zien of het beter gaat.</source>
        <translation>On a encore trop peu joué pour voir si ça va mieux.</translation>
    </message>
    <message>
        <source>Het gaat beter dan in het begin.</source>
        <translation>Ça va mieux qu&apos;au début.</translation>
    </message>
    <message>
        <source>Het gaat minder goed dan in het begin; een kortere rij of meer tijd kan helpen.</source>
        <translation>Ça va moins bien qu&apos;au début ; une rangée plus courte ou plus de temps peut aider.</translation>
    </message>
    <message>
        <source>Het gaat ongeveer even goed als in het begin.</source>
        <translation>Ça va à peu près aussi bien qu&apos;au début.</translation>
    </message>
    <message>
        <source>Lumo - rapport</source>
        <translation>Lumo - rapport</translation>
    </message>
    <message>
        <source>het rapport kon niet worden gemaakt</source>
        <translation>le rapport n&apos;a pas pu être fait</translation>
    </message>
</context>
<context>
    <name>lumo::Rules</name>
    <message>
        <source>Je krijgt hiervoor %1 punt.</source>
        <translation>Pour cela tu gagnes %1 point.</translation>
    </message>
    <message>
        <source>Je krijgt hiervoor %1 punten.</source>
        <translation>Pour cela tu gagnes %1 points.</translation>
    </message>
    <message>
        <source>Probeer de volgende oefening eens.</source>
        <translation>Essaie l&apos;exercice suivant.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>BRAVO !</translation>
    </message>
    <message>
        <source>Je hebt ALLES JUIST onthouden.</source>
        <translation>Tu as TOUT retenu JUSTE.</translation>
    </message>
    <message>
        <source>plus %1 punt voor de tijd die over is.</source>
        <translation>plus %1 point pour le temps qui reste.</translation>
    </message>
    <message>
        <source>plus %1 punten voor de tijd die over is.</source>
        <translation>plus %1 points pour le temps qui reste.</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>OUPS !</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtje juist onthouden.</source>
        <translation>Tu as retenu %1 image juste.</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtjes juist onthouden.</source>
        <translation>Tu as retenu %1 images justes.</translation>
    </message>
    <message>
        <source>plus 0 voor de tijd die over is.</source>
        <translation>plus 0 pour le temps qui reste.</translation>
    </message>
    <message>
        <source>plus 1 punt voor de tijd die over is.</source>
        <translation>plus 1 point pour le temps qui reste.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <translation>FIN DES EXERCICES !</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.</source>
        <translation>Tu as fait %1 exercices.</translation>
    </message>
    <message>
        <source>Klik op &apos;Nog eens&apos; of sluit af.</source>
        <translation>Clique sur &apos;Encore&apos; ou quitte le jeu.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoreFile</name>
    <message>
        <source>De scores kunnen niet bewaard worden.</source>
        <translation>Les scores ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <source>Zolang je speelt, staan ze wel in de top 10.</source>
        <translation>Tant que tu joues, ils sont quand même dans le top 10.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoresScreen</name>
    <message>
        <source>%1. nog leeg</source>
        <translation>%1. encore vide</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>copain</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Joueurs :</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>S = Score</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>N = Niveau</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <translation>  %1  -  LE TOP 10.</translation>
    </message>
    <message>
        <source>Jij staat op plaats %1.</source>
        <translation>Tu es à la place %1.</translation>
    </message>
    <message>
        <source>Je staat niet in de top 10.</source>
        <translation>Tu n&apos;es pas dans le top 10.</translation>
    </message>
    <message>
        <source>De top 10 is nog leeg.</source>
        <translation>Le top 10 est encore vide.</translation>
    </message>
    <message>
        <source>De andere plaatsen zijn nog leeg.</source>
        <translation>Les autres places sont encore vides.</translation>
    </message>
    <message>
        <source>, dat ben jij.</source>
        <translation>, c&apos;est toi.</translation>
    </message>
    <message>
        <source>, dat ben jij</source>
        <translation>, c&apos;est toi</translation>
    </message>
</context>
<context>
    <name>lumo::ServerCheck</name>
    <message>
        <source>De klassenserver %1 is klaar: deze computer kan zijn oefeningen sturen.</source>
        <translation>Le serveur de la classe %1 est prêt : cet ordinateur peut envoyer ses exercices.</translation>
    </message>
    <message>
        <source>Er staat geen klassenserver in lumo.conf: de geschiedenis blijft op deze computer.</source>
        <translation>Il n&apos;y a pas de serveur de classe dans lumo.conf : l&apos;historique reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Het adres van de klassenserver in lumo.conf is niet te gebruiken.</source>
        <translation>L&apos;adresse du serveur de la classe dans lumo.conf est inutilisable.</translation>
    </message>
    <message>
        <source>De klassenserver %1 is niet te bereiken. Kijk of de server aanstaat, en of de naam en de poort in lumo.conf kloppen.</source>
        <translation>Le serveur de la classe %1 est injoignable. Vérifiez que le serveur est allumé, et que le nom et le port dans lumo.conf sont justes.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo niet binnen: de gebruiker of het wachtwoord klopt niet. Het wachtwoord staat in ~/.pgpass (of het bestand van PGPASSFILE).</source>
        <translation>Le serveur de la classe %1 ne laisse pas entrer Lumo : l&apos;utilisateur ou le mot de passe n&apos;est pas bon. Le mot de passe est dans ~/.pgpass (ou le fichier de PGPASSFILE).</translation>
    </message>
    <message>
        <source>De database van %1 bestaat niet op de server.</source>
        <translation>La base de données de %1 n&apos;existe pas sur le serveur.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is verlopen of nog niet geldig. Kijk de datum en de klok van deze computer en van de server na.</source>
        <translation>Le certificat du serveur de la classe %1 a expiré ou n&apos;est pas encore valable. Vérifiez la date et l&apos;horloge de cet ordinateur et du serveur.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is voor een andere naam gemaakt. Gebruik in lumo.conf de naam die in het certificaat staat.</source>
        <translation>Le certificat du serveur de la classe %1 a été fait pour un autre nom. Utilisez dans lumo.conf le nom qui est dans le certificat.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 wordt niet vertrouwd.</source>
        <translation>Le certificat du serveur de la classe %1 n&apos;est pas reconnu comme sûr.</translation>
    </message>
    <message>
        <source>Op de klassenserver %1 staan de tabellen van Lumo niet. Voer lumo --school-setup uit als beheerder van de server; tot dan bewaart elke computer zijn oefeningen zelf, en daarna worden ze vanzelf gestuurd.</source>
        <translation>Les tables de Lumo ne sont pas sur le serveur de la classe %1. Lancez lumo --school-setup en tant qu&apos;administrateur du serveur ; d&apos;ici là chaque ordinateur garde ses exercices, puis ils sont envoyés tout seuls.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo binnen, maar Lumo mag er geen oefeningen bewaren. Voer lumo --school-setup uit als beheerder van de server.</source>
        <translation>Le serveur de la classe %1 laisse entrer Lumo, mais Lumo ne peut pas y garder d&apos;exercices. Lancez lumo --school-setup en tant qu&apos;administrateur du serveur.</translation>
    </message>
    <message>
        <source>De klassenserver %1 gaf binnen %2 seconden geen antwoord: hij is te druk, of iets anders houdt de tabellen van Lumo vast.</source>
        <translation>Le serveur de la classe %1 n&apos;a pas répondu en %2 secondes : il est trop occupé, ou autre chose bloque les tables de Lumo.</translation>
    </message>
    <message>
        <source>De klassenserver %1 weigert.</source>
        <translation>Le serveur de la classe %1 refuse.</translation>
    </message>
</context>
<context>
    <name>lumo::SettingsPanel</name>
    <message>
        <source>Voorlezen kan niet op deze computer.</source>
        <translation>La lecture à voix haute ne marche pas sur cet ordinateur.</translation>
    </message>
    <message>
        <source>aantal figuren ? </source>
        <translation>combien d&apos;images ? </translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>tout seul</translation>
    </message>
    <message>
        <source>tijd ?</source>
        <translation>temps ?</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>plus de temps</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>sans chrono</translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation>lire à voix haute ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>oui / non</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>lire à voix haute</translation>
    </message>
    <message>
        <source>aantal oefeningen ? </source>
        <translation>combien d&apos;exercices ? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>sons ?</translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation>langue ?</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
