<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="nl">
<context>
    <name>lumo::AboutScreen</name>
    <message>
        <source>   DAVIRO - Uw partner in educatieve software</source>
        <translation>   DAVIRO - Twój partner w programach edukacyjnych</translation>
    </message>
    <message>
        <source>Dit scherm sluit alleen met de knop &quot;Ik heb de overeenkomst gelezen en ga akkoord&quot; onderaan, of met Alt+A.</source>
        <translation>To okno zamyka się tylko przyciskiem &quot;Przeczytałem umowę i się zgadzam&quot; na dole albo klawiszami Alt+Z.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Strona : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>UMOWA UŻYTKOWANIA</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>Przeczytałem umowę i się &amp;zgadzam</translation>
    </message>
</context>
<context>
    <name>lumo::EndScreen</name>
    <message>
        <source>Bedankt,</source>
        <translation>Dziękuję,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Podobało ci się ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Super !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Dzięki za grę i ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>do zobaczenia następnym razem !</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>smok</translation>
    </message>
</context>
<context>
    <name>lumo::FigureNames</name>
    <message>
        <source>figuur %1</source>
        <translation>obrazek %1</translation>
    </message>
</context>
<context>
    <name>lumo::Game</name>
    <message>
        <source>De bestanden van het spel zijn niet te vinden.</source>
        <translation>Nie można znaleźć plików gry.</translation>
    </message>
    <message>
        <source>Je speelt zonder tijd, zodat je rustig kunt luisteren. Dat kun je veranderen bij de instellingen, bij tijd.</source>
        <translation>Grasz bez zegara, żebyś mógł spokojnie słuchać. Możesz to zmienić w ustawieniach, przy czasie.</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)</source>
        <translation>Wpisz swoje imię. (najwyżej 15 znaków)</translation>
    </message>
    <message>
        <source>Gebruik in dit scherm even de knop &apos;HELP&apos;</source>
        <translation>Na tym ekranie użyj przycisku &apos;POMOC&apos;</translation>
    </message>
    <message>
        <source>voor iets meer uitleg bij dit programma.</source>
        <translation>żeby dowiedzieć się więcej o tej grze.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>MASZ NA IMIĘ ...</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Chcesz zobaczyć 10 najlepszych wyników ?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <translation>KONIEC %1.</translation>
    </message>
    <message>
        <source>Lumo bewaart deze keer geen oefeningen, dus er is nog niets te zien.</source>
        <translation>Lumo tym razem nie zapisuje ćwiczeń, więc nie ma jeszcze nic do oglądania.</translation>
    </message>
    <message>
        <source>Mijn voortgang kan nu niet open: er ontbreekt een stukje van Lumo.</source>
        <translation>Moje postępy nie mogą się teraz otworzyć: brakuje kawałka Lumo.</translation>
    </message>
    <message>
        <source>Je kunt gewoon verder spelen. Vraag een grote mens om Lumo opnieuw te installeren.</source>
        <translation>Możesz dalej grać. Poproś dorosłego, żeby zainstalował Lumo jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>lumo::GameHistory</name>
    <message>
        <source>Het bestand met de oefeningen van vroeger was kapot.</source>
        <translation>Plik z wcześniejszymi ćwiczeniami był zepsuty.</translation>
    </message>
    <message>
        <source>Het is opzij gezet als %1,</source>
        <translation>Odłożono go jako %1,</translation>
    </message>
    <message>
        <source>en Lumo begint een nieuw bestand.</source>
        <translation>a Lumo zaczyna nowy plik.</translation>
    </message>
    <message>
        <source>De instelling voor de klassenserver klopt niet, dus Lumo stuurt niets naar de school.</source>
        <translation>Ustawienie serwera klasy jest złe, więc Lumo nic nie wysyła do szkoły.</translation>
    </message>
    <message>
        <source>Je oefeningen blijven op deze computer bewaard. Zeg het tegen je juf of meester.</source>
        <translation>Twoje ćwiczenia zostają zapisane na tym komputerze. Powiedz o tym nauczycielowi.</translation>
    </message>
    <message>
        <source>Lumo kan deze keer niet bewaren welke oefeningen je maakt.</source>
        <translation>Tym razem Lumo nie może zapisać, jakie ćwiczenia robisz.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen, en de 10 hoogste scores blijven bewaard.</source>
        <translation>Możesz po prostu grać, a 10 najlepszych wyników zostaje zapisanych.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Serwer klasy nie wpuszcza Lumo: hasło jest złe.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van Lumo niet.</source>
        <translation>Serwer klasy nie zna bazy danych Lumo.</translation>
    </message>
    <message>
        <source>De klassenserver geeft Lumo geen toegang.</source>
        <translation>Serwer klasy nie daje Lumo dostępu.</translation>
    </message>
</context>
<context>
    <name>lumo::HelpScreen</name>
    <message>
        <source>Oeps! De uitleg (%1) is niet gevonden.</source>
        <translation>Ups! Nie znaleziono pomocy (%1).</translation>
    </message>
    <message>
        <source>uitleg</source>
        <translation>pomoc</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <translation>  POMOC  do  %1.</translation>
    </message>
</context>
<context>
    <name>lumo::IntroScreen</name>
    <message>
        <source>Versie 1.0</source>
        <translation>Wersja 1.0</translation>
    </message>
    <message>
        <source> &quot;FREEWARE&quot; : gratis te gebruiken.</source>
        <translation> &quot;FREEWARE&quot; : za darmo.</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO DAVIRO&quot; VOOR MEER UITLEG.</source>
        <translation>NA NASTĘPNYM EKRANIE KLIKNIJ W MENU PRZYCISK &quot;O DAVIRO&quot;, ŻEBY DOWIEDZIEĆ SIĘ WIĘCEJ.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Podziękowania : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>lumo::MainScreen</name>
    <message>
        <source>Nog 1 seconde</source>
        <translation>Została 1 sekunda</translation>
    </message>
    <message>
        <source>Nog %1 seconden</source>
        <translation>Pozostało sekund: %1</translation>
    </message>
    <message>
        <source>Rustig aan, en in de juiste volgorde !</source>
        <translation>Spokojnie, w dobrej kolejności !</translation>
    </message>
    <message>
        <source>Zo snel mogelijk en in de juiste volgorde !</source>
        <translation>Jak najszybciej i w dobrej kolejności !</translation>
    </message>
    <message>
        <source>Klik ze aan in de juiste volgorde.</source>
        <translation>Kliknij je w dobrej kolejności.</translation>
    </message>
    <message>
        <source>Klik ze aan voordat de tijd om is.</source>
        <translation>Kliknij je, zanim skończy się czas.</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>de rij is vol</source>
        <translation>rząd jest pełny</translation>
    </message>
    <message>
        <source>nog 1 plaats vrij</source>
        <translation>wolne miejsca: 1</translation>
    </message>
    <message>
        <source>nog %1 plaatsen vrij</source>
        <translation>wolne miejsca: %1</translation>
    </message>
    <message>
        <source>%1 gekozen, %2.</source>
        <translation>wybrano: %1, %2.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Onthoud deze figuren </source>
        <translation>Zapamiętaj te obrazki </translation>
    </message>
    <message>
        <source>Nog eens</source>
        <translation>Jeszcze raz</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Dobrze ?</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <translation>Punkty :</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <translation>Ćwiczenie :</translation>
    </message>
    <message>
        <source>Over DAVIRO</source>
        <translation>O DAVIRO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MUZYKA : tak / nie</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>MUZYKA W TLE : wybierz</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>POMOC : Wyjaśnienie</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>USTAWIENIA</translation>
    </message>
    <message>
        <source>Mijn voortgang</source>
        <translation>Moje postępy</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message>
        <source>achtergrond</source>
        <translation>tło</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>smok</translation>
    </message>
    <message>
        <source>goed</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>opdracht</source>
        <translation>zadanie</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>obrazki</translation>
    </message>
    <message>
        <source>5 rijen van 5 figuren</source>
        <translation>5 rzędów po 5 obrazków</translation>
    </message>
    <message>
        <source>Er loopt nu geen tijd.</source>
        <translation>Teraz czas nie płynie.</translation>
    </message>
    <message>
        <source>Je hebt alle tijd.</source>
        <translation>Masz mnóstwo czasu.</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 punkt</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>punkty: %1</translation>
    </message>
    <message>
        <source>Je hebt %1. Oefening %2 van %3.</source>
        <translation>Masz: %1. Ćwiczenie %2 z %3.</translation>
    </message>
    <message>
        <source>Onthoud: %1</source>
        <translation>Zapamiętaj: %1</translation>
    </message>
    <message>
        <source>%1, rij %2, kolom %3</source>
        <translation>%1, rząd %2, kolumna %3</translation>
    </message>
    <message>
        <source>Kies de figuren in dezelfde volgorde.</source>
        <translation>Wybierz obrazki w tej samej kolejności.</translation>
    </message>
    <message>
        <source>De tijd is om.</source>
        <translation>Czas minął.</translation>
    </message>
    <message>
        <source>Antwoord: %1</source>
        <translation>Odpowiedź: %1</translation>
    </message>
</context>
<context>
    <name>lumo::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>zatańczymy ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>irlandzka 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>mała symfonia</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>irlandzka 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>muzyka pianina</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>irlandzka 3</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>taniec deszczu</translation>
    </message>
    <message>
        <source>speelt nu</source>
        <translation>teraz gra</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Wybierz muzykę :</translation>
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
        <translation>  LUMO  -  POSTĘPY.</translation>
    </message>
</context>
<context>
    <name>lumo::Rules</name>
    <message>
        <source>Je krijgt hiervoor %1 punt.</source>
        <translation>Dostajesz za to punkty: %1.</translation>
    </message>
    <message>
        <source>Je krijgt hiervoor %1 punten.</source>
        <translation>Dostajesz za to punkty: %1.</translation>
    </message>
    <message>
        <source>Probeer de volgende oefening eens.</source>
        <translation>Spróbuj następnego ćwiczenia.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>BRAWO !</translation>
    </message>
    <message>
        <source>Je hebt ALLES JUIST onthouden.</source>
        <translation>Zapamiętałeś WSZYSTKO DOBRZE.</translation>
    </message>
    <message>
        <source>plus %1 punt voor de tijd die over is.</source>
        <translation>plus punkty za czas, który został: %1.</translation>
    </message>
    <message>
        <source>plus %1 punten voor de tijd die over is.</source>
        <translation>plus punkty za czas, który został: %1.</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>UPS !</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtje juist onthouden.</source>
        <translation>Dobrze zapamiętane obrazki: %1.</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtjes juist onthouden.</source>
        <translation>Dobrze zapamiętane obrazki: %1.</translation>
    </message>
    <message>
        <source>plus 0 voor de tijd die over is.</source>
        <translation>plus 0 za czas, który został.</translation>
    </message>
    <message>
        <source>plus 1 punt voor de tijd die over is.</source>
        <translation>plus 1 punkt za czas, który został.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <translation>KONIEC ĆWICZEŃ !</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.</source>
        <translation>Zrobione ćwiczenia: %1.</translation>
    </message>
    <message>
        <source>Klik op &apos;Nog eens&apos; of sluit af.</source>
        <translation>Kliknij &apos;Jeszcze raz&apos; albo zakończ.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoresScreen</name>
    <message>
        <source>%1. nog leeg</source>
        <translation>%1. jeszcze puste</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 punkt</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>punkty: %1</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>kolega</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Gracze :</translation>
    </message>
    <message>
        <source>S</source>
        <translation>W</translation>
    </message>
    <message>
        <source>N</source>
        <translation>P</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>W = Wynik</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>P = Poziom</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <translation>  %1  -  TOP 10.</translation>
    </message>
    <message>
        <source>Jij staat op plaats %1.</source>
        <translation>Jesteś na miejscu %1.</translation>
    </message>
    <message>
        <source>Je staat niet in de top 10.</source>
        <translation>Nie ma cię w top 10.</translation>
    </message>
    <message>
        <source>De top 10 is nog leeg.</source>
        <translation>Top 10 jest jeszcze puste.</translation>
    </message>
    <message>
        <source>De andere plaatsen zijn nog leeg.</source>
        <translation>Pozostałe miejsca są jeszcze puste.</translation>
    </message>
    <message>
        <source>, dat ben jij.</source>
        <translation>, to ty.</translation>
    </message>
    <message>
        <source>, dat ben jij</source>
        <translation>, to ty</translation>
    </message>
</context>
<context>
    <name>lumo::SettingsPanel</name>
    <message>
        <source>Voorlezen kan niet op deze computer.</source>
        <translation>Czytanie na głos nie działa na tym komputerze.</translation>
    </message>
    <message>
        <source>aantal figuren ? </source>
        <translation>ile obrazków ? </translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>samo</translation>
    </message>
    <message>
        <source>tijd ?</source>
        <translation>czas ?</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>zwykły</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>więcej czasu</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>bez zegara</translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation>czytanie na głos ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>tak / nie</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>czytanie na głos</translation>
    </message>
    <message>
        <source>aantal oefeningen ? </source>
        <translation>ile ćwiczeń ? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>dźwięki ?</translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation>język ?</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>język</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
