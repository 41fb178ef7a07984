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
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  PROGRESS.</translation>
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
