<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="nl">
<context>
    <name>lumo::AboutScreen</name>
    <message>
        <source>   DAVIRO - Uw partner in educatieve software</source>
        <translation>   DAVIRO - Your partner in educational software</translation>
    </message>
    <message>
        <source>Dit scherm sluit alleen met de knop &quot;Ik heb de overeenkomst gelezen en ga akkoord&quot; onderaan, of met Alt+A.</source>
        <translation>This screen closes only with the button &quot;I have read the agreement and I agree&quot; at the bottom, or with Alt+A.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Website : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>USER AGREEMENT</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>I have read the agreement and I &amp;agree</translation>
    </message>
</context>
<context>
    <name>lumo::AdultsWindow</name>
    <message>
        <source>de geschiedenis kan niet worden gelezen</source>
        <translation>the history cannot be read</translation>
    </message>
    <message>
        <source>schrijven mislukt</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>Rapport afdrukken</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>: de klassenserver gaf niet op tijd antwoord.</source>
        <translation>: the class server did not answer in time.</translation>
    </message>
    <message>
        <source>: de tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>: Lumo&apos;s tables are not on the class server.</translation>
    </message>
    <message>
        <source>: de klassenserver is niet te bereiken.</source>
        <translation>: the class server cannot be reached.</translation>
    </message>
    <message>
        <source>Verbonden met de klassenserver.</source>
        <translation>Connected to the class server.</translation>
    </message>
    <message>
        <source>De klassenserver is niet te bereiken.</source>
        <translation>The class server cannot be reached.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>The class server does not let Lumo in: the password is wrong.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van lumo.conf niet.</source>
        <translation>The class server does not know the database named in lumo.conf.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet doen wat nodig is (geen rechten).</source>
        <translation>The class server does not let Lumo do what it needs (no rights).</translation>
    </message>
    <message>
        <source>De tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>Lumo&apos;s tables are not on the class server.</translation>
    </message>
    <message>
        <source>De klassenserver antwoordde niet op tijd.</source>
        <translation>The class server did not answer in time.</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver is mislukt.</source>
        <translation>The connection to the class server failed.</translation>
    </message>
    <message>
        <source>Alle spelers</source>
        <translation>All players</translation>
    </message>
    <message>
        <source>Verbinding testen</source>
        <translation>Test the connection</translation>
    </message>
    <message>
        <source>Instellingen van dit kind</source>
        <translation>This child&apos;s settings</translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>by itself</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>more time</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>no clock</translation>
    </message>
    <message>
        <source>Geluiden</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Voorlezen</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Figuren:</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>Tijd:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Oefeningen:</source>
        <translation>Exercises:</translation>
    </message>
    <message>
        <source>Taal:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Instellingen bewaren</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>All children</translation>
    </message>
    <message>
        <source>Geschiedenis wissen</source>
        <translation>Delete history</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Save as CSV ...</translation>
    </message>
    <message>
        <source>Rapport bewaren ...</source>
        <translation>Save report ...</translation>
    </message>
    <message>
        <source>Rapport afdrukken ...</source>
        <translation>Print report ...</translation>
    </message>
    <message>
        <source>Een ander kind laten spelen</source>
        <translation>Let another child play</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver wordt nagekeken ...</source>
        <translation>Checking the connection to the class server ...</translation>
    </message>
    <message>
        <source>De verbinding wordt getest ...</source>
        <translation>Testing the connection ...</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Helemaal juist (van de 100)</source>
        <translation>Fully right (out of 100)</translation>
    </message>
    <message>
        <source>Langste rij</source>
        <translation>Longest row</translation>
    </message>
    <message>
        <source>niet gespeeld in 7 dagen</source>
        <translation>not played in 7 days</translation>
    </message>
    <message>
        <source>gaat achteruit</source>
        <translation>going down</translation>
    </message>
    <message>
        <source>Klas</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>De hele klas</source>
        <translation>The whole class</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>De lijst van de klas kon niet worden opgehaald</source>
        <translation>The class list could not be fetched</translation>
    </message>
    <message>
        <source>De lijst van de klas wordt opgehaald ...</source>
        <translation>Fetching the class list ...</translation>
    </message>
    <message>
        <source>De voortgang van </source>
        <translation>Progress of </translation>
    </message>
    <message>
        <source>Kies een kind in de lijst.</source>
        <translation>Choose a child in the list.</translation>
    </message>
    <message>
        <source>De instellingen van </source>
        <translation>The settings of </translation>
    </message>
    <message>
        <source> zijn bewaard. Ze gelden de volgende keer dat </source>
        <translation> are saved. They apply the next time </translation>
    </message>
    <message>
        <source> begint.</source>
        <translation> starts.</translation>
    </message>
    <message>
        <source>De instellingen konden niet worden bewaard.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>Kies eerst een kind in de lijst.</source>
        <translation>First choose a child in the list.</translation>
    </message>
    <message>
        <source>Op deze computer is niets van </source>
        <translation>Nothing is saved on this computer for </translation>
    </message>
    <message>
        <source> bewaard.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Wilt u alles wissen wat Lumo van </source>
        <translation>Do you want to delete everything Lumo has kept for </translation>
    </message>
    <message>
        <source> bewaard heeft (</source>
        <translation> (</translation>
    </message>
    <message>
        <source>Het wissen is niet gelukt.</source>
        <translation>Deleting did not work.</translation>
    </message>
    <message>
        <source>Bewaren als CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Bezig met bewaren ...</source>
        <translation>Saving ...</translation>
    </message>
    <message>
        <source>Bewaard in </source>
        <translation>Saved in </translation>
    </message>
    <message>
        <source>, met alleen de oefeningen van deze computer.</source>
        <translation>, with only this computer&apos;s exercises.</translation>
    </message>
    <message>
        <source>Het bestand kon niet worden bewaard:</source>
        <translation>The file could not be saved:</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald. Het rapport heeft alleen de kinderen van deze computer.</source>
        <translation>The class&apos;s exercises could not be fetched. The report has only the children of this computer.</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald</source>
        <translation>The class&apos;s exercises could not be fetched</translation>
    </message>
    <message>
        <source>Er is nog geen kind om een rapport van te maken.</source>
        <translation>There is no child yet to make a report of.</translation>
    </message>
    <message>
        <source>Het rapport is bewaard in </source>
        <translation>The report is saved in </translation>
    </message>
    <message>
        <source>Het rapport kon niet worden bewaard:</source>
        <translation>The report could not be saved:</translation>
    </message>
    <message>
        <source>Rapport bewaren</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>  LUMO  -  VOOR OUDERS EN LEERKRACHTEN.</source>
        <translation>  LUMO  -  FOR PARENTS AND TEACHERS.</translation>
    </message>
    <message>
        <source>De lijst van de klas is alleen te zien met de inlog van een leerkracht.</source>
        <translation>The class list can only be seen with a teacher&apos;s login.</translation>
    </message>
    <message>
        <source>Taal van dit scherm:</source>
        <translation>Language of this screen:</translation>
    </message>
</context>
<context>
    <name>lumo::ChildCharts</name>
    <message>
        <source>minder dan een minuut</source>
        <translation>less than a minute</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>pictures</translation>
    </message>
    <message>
        <source>van de 100</source>
        <translation>out of 100</translation>
    </message>
    <message>
        <source>Laat zien:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>de laatste 8 weken</source>
        <translation>the last 8 weeks</translation>
    </message>
    <message>
        <source>de laatste 6 maanden</source>
        <translation>the last 6 months</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>everything</translation>
    </message>
    <message>
        <source>Laat zien</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Langste rij en juiste plaatsen per dag</source>
        <translation>Longest row and right places per day</translation>
    </message>
    <message>
        <source>rij vanzelf</source>
        <translation>row by itself</translation>
    </message>
    <message>
        <source>juiste plaatsen (van de 100)</source>
        <translation>right places (out of 100)</translation>
    </message>
    <message>
        <source>langste rij helemaal juist</source>
        <translation>longest row fully right</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop je gespeeld hebt; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Each dot is a day on which you played; a day without play stays empty, and a line starts a new week on every Monday. Blue: the longest row that was fully right, in pictures (left). Orange: how many pictures were in the right place, out of 100 (right): 100 is all right.</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop %1 gespeeld heeft; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Each dot is a day on which %1 played; a day without play stays empty, and a line starts a new week on every Monday. Blue: the longest row that was fully right, in pictures (left). Orange: how many pictures were in the right place, out of 100 (right): 100 is all right.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat je met &quot;vanzelf&quot; speelde.</source>
        <translation> Purple squares: the row by itself, as long as Lumo let the row grow on the days you played with &quot;by itself&quot;.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat %1 met &quot;vanzelf&quot; speelde.</source>
        <translation> Purple squares: the row by itself, as long as Lumo let the row grow on the days %1 played with &quot;by itself&quot;.</translation>
    </message>
    <message>
        <source>Minuten per dag</source>
        <translation>Minutes per day</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heb je gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %1.</source>
        <translation>Each bar is a day: that many minutes you played (a break of more than 5 minutes does not count). No bar: not played that day. Together: %1.</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heeft %1 gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %2.</source>
        <translation>Each bar is a day: that many minutes %1 played (a break of more than 5 minutes does not count). No bar: not played that day. Together: %2.</translation>
    </message>
    <message>
        <source>Deze week en vorige week</source>
        <translation>This week and last week</translation>
    </message>
    <message>
        <source>vorige week</source>
        <translation>last week</translation>
    </message>
    <message>
        <source>deze week</source>
        <translation>this week</translation>
    </message>
    <message>
        <source>ma</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>di</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>do</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>vr</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>za</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>zo</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>exercises</translation>
    </message>
    <message>
        <source>Oefeningen per dag, deze week naast vorige week. Deze week: </source>
        <translation>Exercises per day, this week beside last week. This week: </translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source>. Vorige week: </source>
        <translation>. Last week: </translation>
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
        <translation>exercise</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>exercises</translation>
    </message>
    <message>
        <source>figuur</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>pictures</translation>
    </message>
    <message>
        <source>uur</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>day</translation>
    </message>
    <message>
        <source>dagen</source>
        <translation>days</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <comment>2-4</comment>
        <translation>exercises</translation>
    </message>
    <message>
        <source>minuten</source>
        <comment>2-4</comment>
        <translation>minutes</translation>
    </message>
    <message>
        <source>figuren</source>
        <comment>2-4</comment>
        <translation>pictures</translation>
    </message>
    <message>
        <source>dagen</source>
        <comment>2-4</comment>
        <translation>days</translation>
    </message>
    <message>
        <source>uur</source>
        <comment>2-4</comment>
        <translation>hours</translation>
    </message>
</context>
<context>
    <name>lumo::EndScreen</name>
    <message>
        <source>Bedankt,</source>
        <translation>Thank you,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Did you like it ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Great !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Thanks for playing and ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>see you next time !</translation>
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
        <translation>picture %1</translation>
    </message>
</context>
<context>
    <name>lumo::Game</name>
    <message>
        <source>De bestanden van het spel zijn niet te vinden.</source>
        <translation>The game&apos;s files cannot be found.</translation>
    </message>
    <message>
        <source>Je speelt zonder tijd, zodat je rustig kunt luisteren. Dat kun je veranderen bij de instellingen, bij tijd.</source>
        <translation>You play without a clock, so you can listen calmly. You can change that in the settings, at time.</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)</source>
        <translation>Please type your name. (15 letters at most, please)</translation>
    </message>
    <message>
        <source>Gebruik in dit scherm even de knop &apos;HELP&apos;</source>
        <translation>On this screen, use the button &apos;HELP&apos;</translation>
    </message>
    <message>
        <source>voor iets meer uitleg bij dit programma.</source>
        <translation>to learn a bit more about this program.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>YOUR NAME IS ...</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Do you want to see the 10 best scores ?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <translation>END of %1.</translation>
    </message>
    <message>
        <source>Lumo bewaart deze keer geen oefeningen, dus er is nog niets te zien.</source>
        <translation>Lumo is not keeping any exercises this time, so there is nothing to see yet.</translation>
    </message>
    <message>
        <source>Mijn voortgang kan nu niet open: er ontbreekt een stukje van Lumo.</source>
        <translation>My progress cannot open now: a piece of Lumo is missing.</translation>
    </message>
    <message>
        <source>Je kunt gewoon verder spelen. Vraag een grote mens om Lumo opnieuw te installeren.</source>
        <translation>You can just keep playing. Ask a grown-up to install Lumo again.</translation>
    </message>
</context>
<context>
    <name>lumo::GameHistory</name>
    <message>
        <source>Het bestand met de oefeningen van vroeger was kapot.</source>
        <translation>The file with your earlier exercises was broken.</translation>
    </message>
    <message>
        <source>Het is opzij gezet als %1,</source>
        <translation>It was put aside as %1,</translation>
    </message>
    <message>
        <source>en Lumo begint een nieuw bestand.</source>
        <translation>and Lumo starts a new file.</translation>
    </message>
    <message>
        <source>De instelling voor de klassenserver klopt niet, dus Lumo stuurt niets naar de school.</source>
        <translation>The setting for the class server is wrong, so Lumo sends nothing to the school.</translation>
    </message>
    <message>
        <source>Je oefeningen blijven op deze computer bewaard. Zeg het tegen je juf of meester.</source>
        <translation>Your exercises stay saved on this computer. Tell your teacher.</translation>
    </message>
    <message>
        <source>Lumo kan deze keer niet bewaren welke oefeningen je maakt.</source>
        <translation>This time Lumo cannot save which exercises you do.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen, en de 10 hoogste scores blijven bewaard.</source>
        <translation>You can just play, and the 10 best scores are still kept.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>The class server does not let Lumo in: the password is wrong.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van Lumo niet.</source>
        <translation>The class server does not know Lumo&apos;s database.</translation>
    </message>
    <message>
        <source>De klassenserver geeft Lumo geen toegang.</source>
        <translation>The class server does not let Lumo in.</translation>
    </message>
    <message>
        <source>Lumo kan de instellingen van de school (lumo.conf) niet goed lezen.</source>
        <translation>Lumo cannot read the school&apos;s settings (lumo.conf) properly.</translation>
    </message>
    <message>
        <source>Het bestand met je oefeningen mag alleen gelezen worden.</source>
        <translation>The file with your exercises may only be read.</translation>
    </message>
    <message>
        <source>Wat je eerder deed, kun je nog wel bekijken.</source>
        <translation>You can still look at what you did before.</translation>
    </message>
    <message>
        <source>Waar Lumo de oefeningen bewaart, staat een bestand van een ander programma.</source>
        <translation>Where Lumo keeps the exercises, there is a file of another program.</translation>
    </message>
    <message>
        <source>Lumo laat dat bestand met rust.</source>
        <translation>Lumo leaves that file alone.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen.</source>
        <translation>You can just play.</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>read aloud</translation>
    </message>
    <message>
        <source>De klassenserver is nog niet klaar voor Lumo.</source>
        <translation>The class server is not ready for Lumo yet.</translation>
    </message>
</context>
<context>
    <name>lumo::HelpScreen</name>
    <message>
        <source>Oeps! De uitleg (%1) is niet gevonden.</source>
        <translation>Oops! The help (%1) was not found.</translation>
    </message>
    <message>
        <source>uitleg</source>
        <translation>help</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <translation>  HELP  for  %1.</translation>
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
        <translation> &quot;FREEWARE&quot; : free to use.</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO DAVIRO&quot; VOOR MEER UITLEG.</source>
        <translation>ON THE NEXT SCREEN, CLICK THE BUTTON &quot;ABOUT DAVIRO&quot; IN THE MENU TO LEARN MORE.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>With thanks to : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>lumo::MainScreen</name>
    <message>
        <source>Nog 1 seconde</source>
        <translation>1 second left</translation>
    </message>
    <message>
        <source>Nog %1 seconden</source>
        <translation>%1 seconds left</translation>
    </message>
    <message>
        <source>Rustig aan, en in de juiste volgorde !</source>
        <translation>Take your time, in the right order !</translation>
    </message>
    <message>
        <source>Zo snel mogelijk en in de juiste volgorde !</source>
        <translation>As fast as you can, in the right order !</translation>
    </message>
    <message>
        <source>Klik ze aan in de juiste volgorde.</source>
        <translation>Click them in the right order.</translation>
    </message>
    <message>
        <source>Klik ze aan voordat de tijd om is.</source>
        <translation>Click them before the time is up.</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>de rij is vol</source>
        <translation>the row is full</translation>
    </message>
    <message>
        <source>nog 1 plaats vrij</source>
        <translation>1 place left</translation>
    </message>
    <message>
        <source>nog %1 plaatsen vrij</source>
        <translation>%1 places left</translation>
    </message>
    <message>
        <source>%1 gekozen, %2.</source>
        <translation>%1 chosen, %2.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Onthoud deze figuren </source>
        <translation>Remember these pictures </translation>
    </message>
    <message>
        <source>Nog eens</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Right ?</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <translation>Exercise :</translation>
    </message>
    <message>
        <source>Over DAVIRO</source>
        <translation>About DAVIRO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUSIC : on / off</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>BACKGROUND MUSIC : make your choice</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>HELP : Explanation</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>Mijn voortgang</source>
        <translation>My progress</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>QUIT</translation>
    </message>
    <message>
        <source>achtergrond</source>
        <translation>background</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>dragon</translation>
    </message>
    <message>
        <source>goed</source>
        <translation>right</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>opdracht</source>
        <translation>task</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>pictures</translation>
    </message>
    <message>
        <source>5 rijen van 5 figuren</source>
        <translation>5 rows of 5 pictures</translation>
    </message>
    <message>
        <source>Er loopt nu geen tijd.</source>
        <translation>No clock is running now.</translation>
    </message>
    <message>
        <source>Je hebt alle tijd.</source>
        <translation>You have all the time you need.</translation>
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
        <translation>You have %1. Exercise %2 of %3.</translation>
    </message>
    <message>
        <source>Onthoud: %1</source>
        <translation>Remember: %1</translation>
    </message>
    <message>
        <source>%1, rij %2, kolom %3</source>
        <translation>%1, row %2, column %3</translation>
    </message>
    <message>
        <source>Kies de figuren in dezelfde volgorde.</source>
        <translation>Choose the pictures in the same order.</translation>
    </message>
    <message>
        <source>De tijd is om.</source>
        <translation>Time is up.</translation>
    </message>
    <message>
        <source>Antwoord: %1</source>
        <translation>Answer: %1</translation>
    </message>
</context>
<context>
    <name>lumo::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>let&apos;s dance ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>Irish tune 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>little symphony</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>Irish tune 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piano music</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>Irish tune 3</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>rain dance</translation>
    </message>
    <message>
        <source>speelt nu</source>
        <translation>playing now</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Choose the music :</translation>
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
        <translation>Or click your name:</translation>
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
        <translation> second</translation>
    </message>
    <message>
        <source> seconden</source>
        <translation> seconds</translation>
    </message>
    <message>
        <source>De pincode is te vaak verkeerd getypt. Probeer het over </source>
        <translation>The PIN was typed wrong too often. Try again in </translation>
    </message>
    <message>
        <source> opnieuw.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Pincode voor ouders en leerkrachten:</source>
        <translation>PIN for parents and teachers:</translation>
    </message>
    <message>
        <source>De pincode klopt niet. Probeer het over </source>
        <translation>The PIN is wrong. Try again in </translation>
    </message>
    <message>
        <source>De pincode klopt niet.</source>
        <translation>The PIN is wrong.</translation>
    </message>
    <message>
        <source>Kies een pincode van 4 tot 8 cijfers. Alleen wie de pincode kent, kan hier verder.</source>
        <translation>Choose a PIN of 4 to 8 digits. Only who knows the PIN can go on here.</translation>
    </message>
    <message>
        <source>Een pincode heeft 4 tot 8 cijfers, en niets anders.</source>
        <translation>A PIN has 4 to 8 digits, and nothing else.</translation>
    </message>
    <message>
        <source>Typ dezelfde pincode nog een keer.</source>
        <translation>Type the same PIN once more.</translation>
    </message>
    <message>
        <source>De twee pincodes zijn niet gelijk. Er is geen pincode bewaard.</source>
        <translation>The two PINs are not the same. No PIN was saved.</translation>
    </message>
    <message>
        <source>De pincode kon niet worden bewaard.</source>
        <translation>The PIN could not be saved.</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressEntry</name>
    <message>
        <source>er is nog geen kind om een rapport van te maken</source>
        <translation>there is no child yet to make a report of</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  PROGRESS.</translation>
    </message>
    <message>
        <source>Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!</source>
        <translation>You have not done any exercises yet. Press Start and give it a try!</translation>
    </message>
    <message>
        <source>Vandaag heb je </source>
        <translation>Today you did </translation>
    </message>
    <message>
        <source>Op </source>
        <translation>On </translation>
    </message>
    <message>
        <source> heb je </source>
        <translation> you did </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> Nog geen rij helemaal juist, maar dat komt nog!</source>
        <translation> No row fully right yet, but that will come!</translation>
    </message>
    <message>
        <source> Je langste rij was </source>
        <translation> Your longest row was </translation>
    </message>
    <message>
        <source> Dat is langer dan de keer daarvoor. Goed zo!</source>
        <translation> That is longer than the time before. Well done!</translation>
    </message>
    <message>
        <source> Net zo lang als de keer daarvoor.</source>
        <translation> Just as long as the time before.</translation>
    </message>
    <message>
        <source> Blijf oefenen, dan gaat het steeds beter.</source>
        <translation> Keep practising, and it will get better and better.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>For parents and teachers</translation>
    </message>
    <message>
        <source>Alles is naar de school gestuurd.</source>
        <translation>Everything has been sent to the school.</translation>
    </message>
    <message>
        <source>Nog niet naar de school gestuurd: </source>
        <translation>Not yet sent to the school: </translation>
    </message>
    <message>
        <source> oefening.</source>
        <translation> exercise.</translation>
    </message>
    <message>
        <source> oefeningen.</source>
        <translation> exercises.</translation>
    </message>
</context>
<context>
    <name>lumo::Report</name>
    <message>
        <source>Niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>Not played with &quot;by itself&quot;.</translation>
    </message>
    <message>
        <source>Lumo - rapport van </source>
        <translation>Lumo - report of </translation>
    </message>
    <message>
        <source>Periode: </source>
        <translation>Period: </translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Dagen gespeeld</source>
        <translation>Days played</translation>
    </message>
    <message>
        <source>Tijd gespeeld</source>
        <translation>Time played</translation>
    </message>
    <message>
        <source>Helemaal juist</source>
        <translation>Fully right</translation>
    </message>
    <message>
        <source> van de 100</source>
        <translation> out of 100</translation>
    </message>
    <message>
        <source>Langste rij helemaal juist</source>
        <translation>Longest row fully right</translation>
    </message>
    <message>
        <source>nog geen</source>
        <translation>none yet</translation>
    </message>
    <message>
        <source>De rij &quot;vanzelf&quot; per dag</source>
        <translation>The &quot;by itself&quot; row per day</translation>
    </message>
    <message>
        <source>Met &quot;vanzelf&quot; kiest Lumo hoe lang de rij is: langer als het goed gaat, korter als het moeilijk is. Een stip is de langste rij van die dag; een dag zonder stip is niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>With &quot;by itself&quot;, Lumo chooses how long the row is: longer when it goes well, shorter when it is hard. A dot is the longest row of that day; a day without a dot was not played with &quot;by itself&quot;.</translation>
    </message>
    <message>
        <source>Hoe ging het?</source>
        <translation>How did it go?</translation>
    </message>
    <message>
        <source>niet bekend</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>minder dan een minuut</source>
        <translation>less than a minute</translation>
    </message>
    <message>
        <source>0 minuten</source>
        <translation>0 minutes</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <translation>not played yet</translation>
    </message>
    <message>
        <source> tot en met </source>
        <translation> to </translation>
    </message>
    <message>
        <source> heeft nog geen oefeningen gedaan.</source>
        <translation> has not done any exercises yet.</translation>
    </message>
    <message>
        <source>Zodra er gespeeld is, staat hier hoe het ging.</source>
        <translation>Once there has been play, this shows how it went.</translation>
    </message>
    <message>
        <source>Samen beginnen met een korte rij maakt het makkelijk.</source>
        <translation>Starting together with a short row makes it easy.</translation>
    </message>
    <message>
        <source> heeft op </source>
        <translation> did, on </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Van elke 100 oefeningen waren er </source>
        <translation>Of every 100 exercises, </translation>
    </message>
    <message>
        <source> helemaal juist</source>
        <translation> were fully right</translation>
    </message>
    <message>
        <source>, en de langste rij helemaal juist had </source>
        <translation>, and the longest row fully right had </translation>
    </message>
    <message>
        <source>; een hele rij juist komt nog.</source>
        <translation>; a whole row right will come.</translation>
    </message>
    <message>
        <source>Er is nog te weinig gespeeld om te zien of het beter gaat.</source>
        <translation>There has been too little play yet to see whether it is getting better.</translation>
    </message>
    <message>
        <source>Het gaat beter dan in het begin.</source>
        <translation>It is going better than at the start.</translation>
    </message>
    <message>
        <source>Het gaat minder goed dan in het begin; een kortere rij of meer tijd kan helpen.</source>
        <translation>It is going less well than at the start; a shorter row or more time can help.</translation>
    </message>
    <message>
        <source>Het gaat ongeveer even goed als in het begin.</source>
        <translation>It is going about as well as at the start.</translation>
    </message>
    <message>
        <source>Lumo - rapport</source>
        <translation>Lumo - report</translation>
    </message>
    <message>
        <source>het rapport kon niet worden gemaakt</source>
        <translation>the report could not be made</translation>
    </message>
</context>
<context>
    <name>lumo::Rules</name>
    <message>
        <source>Je krijgt hiervoor %1 punt.</source>
        <translation>For this you get %1 point.</translation>
    </message>
    <message>
        <source>Je krijgt hiervoor %1 punten.</source>
        <translation>For this you get %1 points.</translation>
    </message>
    <message>
        <source>Probeer de volgende oefening eens.</source>
        <translation>Try the next exercise.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>WELL DONE !</translation>
    </message>
    <message>
        <source>Je hebt ALLES JUIST onthouden.</source>
        <translation>You remembered EVERYTHING RIGHT.</translation>
    </message>
    <message>
        <source>plus %1 punt voor de tijd die over is.</source>
        <translation>plus %1 point for the time that is left.</translation>
    </message>
    <message>
        <source>plus %1 punten voor de tijd die over is.</source>
        <translation>plus %1 points for the time that is left.</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>OOPS !</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtje juist onthouden.</source>
        <translation>You remembered %1 picture right.</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtjes juist onthouden.</source>
        <translation>You remembered %1 pictures right.</translation>
    </message>
    <message>
        <source>plus 0 voor de tijd die over is.</source>
        <translation>plus 0 for the time that is left.</translation>
    </message>
    <message>
        <source>plus 1 punt voor de tijd die over is.</source>
        <translation>plus 1 point for the time that is left.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <translation>END OF THE EXERCISES !</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.</source>
        <translation>You did %1 exercises.</translation>
    </message>
    <message>
        <source>Klik op &apos;Nog eens&apos; of sluit af.</source>
        <translation>Click &apos;Again&apos; or quit.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoreFile</name>
    <message>
        <source>De scores kunnen niet bewaard worden.</source>
        <translation>The scores cannot be saved.</translation>
    </message>
    <message>
        <source>Zolang je speelt, staan ze wel in de top 10.</source>
        <translation>While you play, they are in the top 10 all the same.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoresScreen</name>
    <message>
        <source>%1. nog leeg</source>
        <translation>%1. still empty</translation>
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
        <translation>friend</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Players :</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>L</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>S = Score</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>L = Level</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <translation>  %1  -  THE TOP 10.</translation>
    </message>
    <message>
        <source>Jij staat op plaats %1.</source>
        <translation>You are in place %1.</translation>
    </message>
    <message>
        <source>Je staat niet in de top 10.</source>
        <translation>You are not in the top 10.</translation>
    </message>
    <message>
        <source>De top 10 is nog leeg.</source>
        <translation>The top 10 is still empty.</translation>
    </message>
    <message>
        <source>De andere plaatsen zijn nog leeg.</source>
        <translation>The other places are still empty.</translation>
    </message>
    <message>
        <source>, dat ben jij.</source>
        <translation>, that is you.</translation>
    </message>
    <message>
        <source>, dat ben jij</source>
        <translation>, that is you</translation>
    </message>
</context>
<context>
    <name>lumo::ServerCheck</name>
    <message>
        <source>De klassenserver %1 is klaar: deze computer kan zijn oefeningen sturen.</source>
        <translation>The class server %1 is ready: this computer can send its exercises.</translation>
    </message>
    <message>
        <source>Er staat geen klassenserver in lumo.conf: de geschiedenis blijft op deze computer.</source>
        <translation>There is no class server in lumo.conf: the history stays on this computer.</translation>
    </message>
    <message>
        <source>Het adres van de klassenserver in lumo.conf is niet te gebruiken.</source>
        <translation>The class server&apos;s address in lumo.conf cannot be used.</translation>
    </message>
    <message>
        <source>De klassenserver %1 is niet te bereiken. Kijk of de server aanstaat, en of de naam en de poort in lumo.conf kloppen.</source>
        <translation>The class server %1 cannot be reached. Check that the server is on, and that the name and the port in lumo.conf are right.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo niet binnen: de gebruiker of het wachtwoord klopt niet. Het wachtwoord staat in ~/.pgpass (of het bestand van PGPASSFILE).</source>
        <translation>The class server %1 does not let Lumo in: the user or the password is wrong. The password is in ~/.pgpass (or the file named by PGPASSFILE).</translation>
    </message>
    <message>
        <source>De database van %1 bestaat niet op de server.</source>
        <translation>The database of %1 does not exist on the server.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is verlopen of nog niet geldig. Kijk de datum en de klok van deze computer en van de server na.</source>
        <translation>The certificate of the class server %1 has expired or is not valid yet. Check the date and the clock of this computer and of the server.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is voor een andere naam gemaakt. Gebruik in lumo.conf de naam die in het certificaat staat.</source>
        <translation>The certificate of the class server %1 was made for another name. Use in lumo.conf the name that is in the certificate.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 wordt niet vertrouwd.</source>
        <translation>The certificate of the class server %1 is not trusted.</translation>
    </message>
    <message>
        <source>Op de klassenserver %1 staan de tabellen van Lumo niet. Voer lumo --school-setup uit als beheerder van de server; tot dan bewaart elke computer zijn oefeningen zelf, en daarna worden ze vanzelf gestuurd.</source>
        <translation>Lumo&apos;s tables are not on the class server %1. Run lumo --school-setup as the server&apos;s administrator; until then every computer keeps its own exercises, and then they are sent by themselves.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo binnen, maar Lumo mag er geen oefeningen bewaren. Voer lumo --school-setup uit als beheerder van de server.</source>
        <translation>The class server %1 lets Lumo in, but Lumo may not keep exercises there. Run lumo --school-setup as the server&apos;s administrator.</translation>
    </message>
    <message>
        <source>De klassenserver %1 gaf binnen %2 seconden geen antwoord: hij is te druk, of iets anders houdt de tabellen van Lumo vast.</source>
        <translation>The class server %1 did not answer within %2 seconds: it is too busy, or something else is holding Lumo&apos;s tables.</translation>
    </message>
    <message>
        <source>De klassenserver %1 weigert.</source>
        <translation>The class server %1 refuses.</translation>
    </message>
</context>
<context>
    <name>lumo::SettingsPanel</name>
    <message>
        <source>Voorlezen kan niet op deze computer.</source>
        <translation>Reading aloud does not work on this computer.</translation>
    </message>
    <message>
        <source>aantal figuren ? </source>
        <translation>how many pictures ? </translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>by itself</translation>
    </message>
    <message>
        <source>tijd ?</source>
        <translation>time ?</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>more time</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>no clock</translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation>read aloud ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>on / off</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>read aloud</translation>
    </message>
    <message>
        <source>aantal oefeningen ? </source>
        <translation>how many exercises ? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>sounds ?</translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation>language ?</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
