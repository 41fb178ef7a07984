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
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  PROGRÈS.</translation>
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
