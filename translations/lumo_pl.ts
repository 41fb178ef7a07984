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
    <name>lumo::AdultsWindow</name>
    <message>
        <source>de geschiedenis kan niet worden gelezen</source>
        <translation>nie można odczytać historii</translation>
    </message>
    <message>
        <source>schrijven mislukt</source>
        <translation>zapis się nie udał</translation>
    </message>
    <message>
        <source>Rapport afdrukken</source>
        <translation>Drukuj raport</translation>
    </message>
    <message>
        <source>: de klassenserver gaf niet op tijd antwoord.</source>
        <translation>: serwer klasy nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>: de tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>: tabel Lumo nie ma na serwerze klasy.</translation>
    </message>
    <message>
        <source>: de klassenserver is niet te bereiken.</source>
        <translation>: serwer klasy jest nieosiągalny.</translation>
    </message>
    <message>
        <source>Verbonden met de klassenserver.</source>
        <translation>Połączono z serwerem klasy.</translation>
    </message>
    <message>
        <source>De klassenserver is niet te bereiken.</source>
        <translation>Serwer klasy jest nieosiągalny.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Serwer klasy nie wpuszcza Lumo: hasło jest złe.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van lumo.conf niet.</source>
        <translation>Serwer klasy nie zna bazy danych z lumo.conf.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet doen wat nodig is (geen rechten).</source>
        <translation>Serwer klasy nie pozwala Lumo zrobić tego, co trzeba (brak uprawnień).</translation>
    </message>
    <message>
        <source>De tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>Tabel Lumo nie ma na serwerze klasy.</translation>
    </message>
    <message>
        <source>De klassenserver antwoordde niet op tijd.</source>
        <translation>Serwer klasy nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver is mislukt.</source>
        <translation>Połączenie z serwerem klasy się nie udało.</translation>
    </message>
    <message>
        <source>Alle spelers</source>
        <translation>Wszyscy gracze</translation>
    </message>
    <message>
        <source>Verbinding testen</source>
        <translation>Sprawdź połączenie</translation>
    </message>
    <message>
        <source>Instellingen van dit kind</source>
        <translation>Ustawienia tego dziecka</translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>samo</translation>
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
        <source>Geluiden</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Voorlezen</source>
        <translation>Czytanie na głos</translation>
    </message>
    <message>
        <source>Figuren:</source>
        <translation>Obrazki:</translation>
    </message>
    <message>
        <source>Tijd:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Oefeningen:</source>
        <translation>Ćwiczenia:</translation>
    </message>
    <message>
        <source>Taal:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Instellingen bewaren</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Wszystkie dzieci</translation>
    </message>
    <message>
        <source>Geschiedenis wissen</source>
        <translation>Usuń historię</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Zapisz jako CSV ...</translation>
    </message>
    <message>
        <source>Rapport bewaren ...</source>
        <translation>Zapisz raport ...</translation>
    </message>
    <message>
        <source>Rapport afdrukken ...</source>
        <translation>Drukuj raport ...</translation>
    </message>
    <message>
        <source>Een ander kind laten spelen</source>
        <translation>Niech zagra inne dziecko</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver wordt nagekeken ...</source>
        <translation>Sprawdzanie połączenia z serwerem klasy ...</translation>
    </message>
    <message>
        <source>De verbinding wordt getest ...</source>
        <translation>Sprawdzanie połączenia ...</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Ostatnio grał(a)</translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Helemaal juist (van de 100)</source>
        <translation>Całkiem dobrze (na 100)</translation>
    </message>
    <message>
        <source>Langste rij</source>
        <translation>Najdłuższy rząd</translation>
    </message>
    <message>
        <source>niet gespeeld in 7 dagen</source>
        <translation>nie grał(a) od 7 dni</translation>
    </message>
    <message>
        <source>gaat achteruit</source>
        <translation>idzie gorzej</translation>
    </message>
    <message>
        <source>Klas</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>De hele klas</source>
        <translation>Cała klasa</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>De lijst van de klas kon niet worden opgehaald</source>
        <translation>Nie udało się pobrać listy klasy</translation>
    </message>
    <message>
        <source>De lijst van de klas wordt opgehaald ...</source>
        <translation>Pobieranie listy klasy ...</translation>
    </message>
    <message>
        <source>De voortgang van </source>
        <translation>Postępy: </translation>
    </message>
    <message>
        <source>Kies een kind in de lijst.</source>
        <translation>Wybierz dziecko z listy.</translation>
    </message>
    <message>
        <source>De instellingen van </source>
        <translation>Ustawienia dziecka </translation>
    </message>
    <message>
        <source> zijn bewaard. Ze gelden de volgende keer dat </source>
        <translation> zostały zapisane. Będą obowiązywać od następnego razu, gdy zacznie: </translation>
    </message>
    <message>
        <source> begint.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>De instellingen konden niet worden bewaard.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
    <message>
        <source>Kies eerst een kind in de lijst.</source>
        <translation>Najpierw wybierz dziecko z listy.</translation>
    </message>
    <message>
        <source>Op deze computer is niets van </source>
        <translation>Na tym komputerze nic nie zapisano dla: </translation>
    </message>
    <message>
        <source> bewaard.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Wilt u alles wissen wat Lumo van </source>
        <translation>Czy usunąć wszystko, co Lumo zapisało dla: </translation>
    </message>
    <message>
        <source> bewaard heeft (</source>
        <translation> (</translation>
    </message>
    <message>
        <source>Het wissen is niet gelukt.</source>
        <translation>Usuwanie się nie udało.</translation>
    </message>
    <message>
        <source>Bewaren als CSV</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>Bezig met bewaren ...</source>
        <translation>Zapisywanie ...</translation>
    </message>
    <message>
        <source>Bewaard in </source>
        <translation>Zapisano w </translation>
    </message>
    <message>
        <source>, met alleen de oefeningen van deze computer.</source>
        <translation>, tylko z ćwiczeniami z tego komputera.</translation>
    </message>
    <message>
        <source>Het bestand kon niet worden bewaard:</source>
        <translation>Nie udało się zapisać pliku:</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald. Het rapport heeft alleen de kinderen van deze computer.</source>
        <translation>Nie udało się pobrać ćwiczeń klasy. Raport ma tylko dzieci z tego komputera.</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald</source>
        <translation>Nie udało się pobrać ćwiczeń klasy</translation>
    </message>
    <message>
        <source>Er is nog geen kind om een rapport van te maken.</source>
        <translation>Nie ma jeszcze dziecka, dla którego można zrobić raport.</translation>
    </message>
    <message>
        <source>Het rapport is bewaard in </source>
        <translation>Raport zapisano w </translation>
    </message>
    <message>
        <source>Het rapport kon niet worden bewaard:</source>
        <translation>Nie udało się zapisać raportu:</translation>
    </message>
    <message>
        <source>Rapport bewaren</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>  LUMO  -  VOOR OUDERS EN LEERKRACHTEN.</source>
        <translation>  LUMO  -  DLA RODZICÓW I NAUCZYCIELI.</translation>
    </message>
    <message>
        <source>De lijst van de klas is alleen te zien met de inlog van een leerkracht.</source>
        <translation>Listę klasy widać tylko po zalogowaniu nauczyciela.</translation>
    </message>
    <message>
        <source>Taal van dit scherm:</source>
        <translation>Język tego ekranu:</translation>
    </message>
</context>
<context>
    <name>lumo::ChildCharts</name>
    <message>
        <source>minder dan een minuut</source>
        <translation>mniej niż minuta</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>obrazki</translation>
    </message>
    <message>
        <source>van de 100</source>
        <translation>na 100</translation>
    </message>
    <message>
        <source>Laat zien:</source>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>de laatste 8 weken</source>
        <translation>ostatnie 8 tygodni</translation>
    </message>
    <message>
        <source>de laatste 6 maanden</source>
        <translation>ostatnie 6 miesięcy</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>wszystko</translation>
    </message>
    <message>
        <source>Laat zien</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Langste rij en juiste plaatsen per dag</source>
        <translation>Najdłuższy rząd i dobre miejsca dziennie</translation>
    </message>
    <message>
        <source>rij vanzelf</source>
        <translation>rząd sam</translation>
    </message>
    <message>
        <source>juiste plaatsen (van de 100)</source>
        <translation>dobre miejsca (na 100)</translation>
    </message>
    <message>
        <source>langste rij helemaal juist</source>
        <translation>najdłuższy całkiem dobry rząd</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop je gespeeld hebt; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Każda kropka to dzień, w którym grałeś; dzień bez gry zostaje pusty, a linia zaczyna nowy tydzień w każdy poniedziałek. Niebieski: najdłuższy całkiem dobry rząd, w obrazkach (po lewej). Pomarańczowy: ile obrazków było na dobrym miejscu, na 100 (po prawej): 100 to wszystko dobrze.</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop %1 gespeeld heeft; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Każda kropka to dzień, w którym grało dziecko: %1; dzień bez gry zostaje pusty, a linia zaczyna nowy tydzień w każdy poniedziałek. Niebieski: najdłuższy całkiem dobry rząd, w obrazkach (po lewej). Pomarańczowy: ile obrazków było na dobrym miejscu, na 100 (po prawej): 100 to wszystko dobrze.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat je met &quot;vanzelf&quot; speelde.</source>
        <translation> Fioletowe kwadraty: rząd sam, tak długi, jak Lumo pozwoliło mu urosnąć w dni, gdy grałeś z &quot;samo&quot;.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat %1 met &quot;vanzelf&quot; speelde.</source>
        <translation> Fioletowe kwadraty: rząd sam, tak długi, jak Lumo pozwoliło mu urosnąć w dni gry z &quot;samo&quot; (%1).</translation>
    </message>
    <message>
        <source>Minuten per dag</source>
        <translation>Minuty dziennie</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heb je gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %1.</source>
        <translation>Każdy słupek to dzień: tyle minut grałeś (przerwa dłuższa niż 5 minut się nie liczy). Brak słupka: tego dnia nie grano. Razem: %1.</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heeft %1 gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %2.</source>
        <translation>Każdy słupek to dzień: tyle minut grało dziecko %1 (przerwa dłuższa niż 5 minut się nie liczy). Brak słupka: tego dnia nie grano. Razem: %2.</translation>
    </message>
    <message>
        <source>Deze week en vorige week</source>
        <translation>Ten tydzień i poprzedni</translation>
    </message>
    <message>
        <source>vorige week</source>
        <translation>poprzedni tydzień</translation>
    </message>
    <message>
        <source>deze week</source>
        <translation>ten tydzień</translation>
    </message>
    <message>
        <source>ma</source>
        <translation>pon</translation>
    </message>
    <message>
        <source>di</source>
        <translation>wt</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>śr</translation>
    </message>
    <message>
        <source>do</source>
        <translation>czw</translation>
    </message>
    <message>
        <source>vr</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>za</source>
        <translation>sob</translation>
    </message>
    <message>
        <source>zo</source>
        <translation>ndz</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>ćwiczenia</translation>
    </message>
    <message>
        <source>Oefeningen per dag, deze week naast vorige week. Deze week: </source>
        <translation>Ćwiczenia dziennie, ten tydzień obok poprzedniego. Ten tydzień: </translation>
    </message>
    <message>
        <source> in </source>
        <translation> w </translation>
    </message>
    <message>
        <source>. Vorige week: </source>
        <translation>. Poprzedni tydzień: </translation>
    </message>
</context>
<context>
    <name>lumo::Counts</name>
    <message>
        <source>minuut</source>
        <translation>minuta</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>oefening</source>
        <translation>ćwiczenie</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>ćwiczeń</translation>
    </message>
    <message>
        <source>figuur</source>
        <translation>obrazek</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>obrazków</translation>
    </message>
    <message>
        <source>uur</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>dagen</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <comment>2-4</comment>
        <translation>ćwiczenia</translation>
    </message>
    <message>
        <source>minuten</source>
        <comment>2-4</comment>
        <translation>minuty</translation>
    </message>
    <message>
        <source>figuren</source>
        <comment>2-4</comment>
        <translation>obrazki</translation>
    </message>
    <message>
        <source>dagen</source>
        <comment>2-4</comment>
        <translation>dni</translation>
    </message>
    <message>
        <source>uur</source>
        <comment>2-4</comment>
        <translation>godz.</translation>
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
    <message>
        <source>Lumo kan de instellingen van de school (lumo.conf) niet goed lezen.</source>
        <translation>Lumo nie może dobrze odczytać ustawień szkoły (lumo.conf).</translation>
    </message>
    <message>
        <source>Het bestand met je oefeningen mag alleen gelezen worden.</source>
        <translation>Plik z twoimi ćwiczeniami można tylko czytać.</translation>
    </message>
    <message>
        <source>Wat je eerder deed, kun je nog wel bekijken.</source>
        <translation>To, co robiłeś wcześniej, możesz nadal obejrzeć.</translation>
    </message>
    <message>
        <source>Waar Lumo de oefeningen bewaart, staat een bestand van een ander programma.</source>
        <translation>Tam, gdzie Lumo zapisuje ćwiczenia, jest plik innego programu.</translation>
    </message>
    <message>
        <source>Lumo laat dat bestand met rust.</source>
        <translation>Lumo zostawia ten plik w spokoju.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen.</source>
        <translation>Możesz po prostu grać.</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>czytanie na głos</translation>
    </message>
    <message>
        <source>De klassenserver is nog niet klaar voor Lumo.</source>
        <translation>Serwer klasy nie jest jeszcze gotowy dla Lumo.</translation>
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
    <name>lumo::NameBox</name>
    <message>
        <source>Of klik op je naam:</source>
        <translation>Albo kliknij swoje imię:</translation>
    </message>
</context>
<context>
    <name>lumo::PinGate</name>
    <message>
        <source> minuten</source>
        <translation> min</translation>
    </message>
    <message>
        <source> seconde</source>
        <translation> s</translation>
    </message>
    <message>
        <source> seconden</source>
        <translation> s</translation>
    </message>
    <message>
        <source>De pincode is te vaak verkeerd getypt. Probeer het over </source>
        <translation>PIN wpisano źle zbyt wiele razy. Spróbuj ponownie za </translation>
    </message>
    <message>
        <source> opnieuw.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Pincode voor ouders en leerkrachten:</source>
        <translation>PIN dla rodziców i nauczycieli:</translation>
    </message>
    <message>
        <source>De pincode klopt niet. Probeer het over </source>
        <translation>PIN jest zły. Spróbuj ponownie za </translation>
    </message>
    <message>
        <source>De pincode klopt niet.</source>
        <translation>PIN jest zły.</translation>
    </message>
    <message>
        <source>Kies een pincode van 4 tot 8 cijfers. Alleen wie de pincode kent, kan hier verder.</source>
        <translation>Wybierz PIN z 4 do 8 cyfr. Dalej przejdzie tylko ten, kto zna PIN.</translation>
    </message>
    <message>
        <source>Een pincode heeft 4 tot 8 cijfers, en niets anders.</source>
        <translation>PIN ma od 4 do 8 cyfr i nic więcej.</translation>
    </message>
    <message>
        <source>Typ dezelfde pincode nog een keer.</source>
        <translation>Wpisz ten sam PIN jeszcze raz.</translation>
    </message>
    <message>
        <source>De twee pincodes zijn niet gelijk. Er is geen pincode bewaard.</source>
        <translation>Te dwa PIN-y się różnią. Nie zapisano PIN-u.</translation>
    </message>
    <message>
        <source>De pincode kon niet worden bewaard.</source>
        <translation>Nie udało się zapisać PIN-u.</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressEntry</name>
    <message>
        <source>er is nog geen kind om een rapport van te maken</source>
        <translation>nie ma jeszcze dziecka do raportu</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  POSTĘPY.</translation>
    </message>
    <message>
        <source>Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!</source>
        <translation>Nie zrobiłeś jeszcze żadnych ćwiczeń. Naciśnij Start i spróbuj!</translation>
    </message>
    <message>
        <source>Vandaag heb je </source>
        <translation>Dzisiaj zrobione: </translation>
    </message>
    <message>
        <source>Op </source>
        <translation>Dnia </translation>
    </message>
    <message>
        <source> heb je </source>
        <translation> zrobione: </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> Nog geen rij helemaal juist, maar dat komt nog!</source>
        <translation> Jeszcze żaden rząd nie był całkiem dobry, ale to przyjdzie!</translation>
    </message>
    <message>
        <source> Je langste rij was </source>
        <translation> Twój najdłuższy rząd: </translation>
    </message>
    <message>
        <source> Dat is langer dan de keer daarvoor. Goed zo!</source>
        <translation> To dłużej niż poprzednio. Brawo!</translation>
    </message>
    <message>
        <source> Net zo lang als de keer daarvoor.</source>
        <translation> Tak samo jak poprzednio.</translation>
    </message>
    <message>
        <source> Blijf oefenen, dan gaat het steeds beter.</source>
        <translation> Ćwicz dalej, a będzie coraz lepiej.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>Dla rodziców i nauczycieli</translation>
    </message>
    <message>
        <source>Alles is naar de school gestuurd.</source>
        <translation>Wszystko wysłano do szkoły.</translation>
    </message>
    <message>
        <source>Nog niet naar de school gestuurd: </source>
        <translation>Jeszcze nie wysłano do szkoły: </translation>
    </message>
    <message>
        <source> oefening.</source>
        <translation> ćwiczenie.</translation>
    </message>
    <message>
        <source> oefeningen.</source>
        <translation> ćw.</translation>
    </message>
</context>
<context>
    <name>lumo::Report</name>
    <message>
        <source>Niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>Nie grano z &quot;samo&quot;.</translation>
    </message>
    <message>
        <source>Lumo - rapport van </source>
        <translation>Lumo - raport: </translation>
    </message>
    <message>
        <source>Periode: </source>
        <translation>Okres: </translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Dagen gespeeld</source>
        <translation>Dni gry</translation>
    </message>
    <message>
        <source>Tijd gespeeld</source>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>Helemaal juist</source>
        <translation>Całkiem dobrze</translation>
    </message>
    <message>
        <source> van de 100</source>
        <translation> na 100</translation>
    </message>
    <message>
        <source>Langste rij helemaal juist</source>
        <translation>Najdłuższy rząd całkiem dobrze</translation>
    </message>
    <message>
        <source>nog geen</source>
        <translation>jeszcze brak</translation>
    </message>
    <message>
        <source>De rij &quot;vanzelf&quot; per dag</source>
        <translation>Rząd &quot;samo&quot; dziennie</translation>
    </message>
    <message>
        <source>Met &quot;vanzelf&quot; kiest Lumo hoe lang de rij is: langer als het goed gaat, korter als het moeilijk is. Een stip is de langste rij van die dag; een dag zonder stip is niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>Przy &quot;samo&quot; Lumo wybiera długość rzędu: dłuższy, gdy idzie dobrze, krótszy, gdy jest trudno. Kropka to najdłuższy rząd tego dnia; dzień bez kropki nie był grany z &quot;samo&quot;.</translation>
    </message>
    <message>
        <source>Hoe ging het?</source>
        <translation>Jak poszło?</translation>
    </message>
    <message>
        <source>niet bekend</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>minder dan een minuut</source>
        <translation>mniej niż minuta</translation>
    </message>
    <message>
        <source>0 minuten</source>
        <translation>0 minut</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <translation>jeszcze nie grano</translation>
    </message>
    <message>
        <source> tot en met </source>
        <translation> do </translation>
    </message>
    <message>
        <source> heeft nog geen oefeningen gedaan.</source>
        <translation> nie zrobił(a) jeszcze żadnych ćwiczeń.</translation>
    </message>
    <message>
        <source>Zodra er gespeeld is, staat hier hoe het ging.</source>
        <translation>Gdy będą gry, tu pojawi się, jak poszło.</translation>
    </message>
    <message>
        <source>Samen beginnen met een korte rij maakt het makkelijk.</source>
        <translation>Wspólny start od krótkiego rzędu ułatwia sprawę.</translation>
    </message>
    <message>
        <source> heeft op </source>
        <translation> — dni: </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Van elke 100 oefeningen waren er </source>
        <translation>Na każde 100 ćwiczeń </translation>
    </message>
    <message>
        <source> helemaal juist</source>
        <translation> było całkiem dobrze</translation>
    </message>
    <message>
        <source>, en de langste rij helemaal juist had </source>
        <translation>, a najdłuższy całkiem dobry rząd miał </translation>
    </message>
    <message>
        <source>; een hele rij juist komt nog.</source>
        <translation>; cały dobry rząd jeszcze przyjdzie.</translation>
    </message>
    <message>
        <source>Er is nog te weinig gespeeld om te zien of het beter gaat.</source>
        <translation>Grano jeszcze za mało, żeby zobaczyć, czy idzie lepiej.</translation>
    </message>
    <message>
        <source>Het gaat beter dan in het begin.</source>
        <translation>Idzie lepiej niż na początku.</translation>
    </message>
    <message>
        <source>Het gaat minder goed dan in het begin; een kortere rij of meer tijd kan helpen.</source>
        <translation>Idzie gorzej niż na początku; krótszy rząd albo więcej czasu może pomóc.</translation>
    </message>
    <message>
        <source>Het gaat ongeveer even goed als in het begin.</source>
        <translation>Idzie mniej więcej tak samo jak na początku.</translation>
    </message>
    <message>
        <source>Lumo - rapport</source>
        <translation>Lumo - raport</translation>
    </message>
    <message>
        <source>het rapport kon niet worden gemaakt</source>
        <translation>nie udało się zrobić raportu</translation>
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
    <name>lumo::ScoreFile</name>
    <message>
        <source>De scores kunnen niet bewaard worden.</source>
        <translation>Nie można zapisać wyników.</translation>
    </message>
    <message>
        <source>Zolang je speelt, staan ze wel in de top 10.</source>
        <translation>Dopóki grasz, i tak są w top 10.</translation>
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
    <name>lumo::ServerCheck</name>
    <message>
        <source>De klassenserver %1 is klaar: deze computer kan zijn oefeningen sturen.</source>
        <translation>Serwer klasy %1 jest gotowy: ten komputer może wysyłać swoje ćwiczenia.</translation>
    </message>
    <message>
        <source>Er staat geen klassenserver in lumo.conf: de geschiedenis blijft op deze computer.</source>
        <translation>W lumo.conf nie ma serwera klasy: historia zostaje na tym komputerze.</translation>
    </message>
    <message>
        <source>Het adres van de klassenserver in lumo.conf is niet te gebruiken.</source>
        <translation>Adresu serwera klasy w lumo.conf nie da się użyć.</translation>
    </message>
    <message>
        <source>De klassenserver %1 is niet te bereiken. Kijk of de server aanstaat, en of de naam en de poort in lumo.conf kloppen.</source>
        <translation>Serwer klasy %1 jest nieosiągalny. Sprawdź, czy serwer działa i czy nazwa i port w lumo.conf są dobre.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo niet binnen: de gebruiker of het wachtwoord klopt niet. Het wachtwoord staat in ~/.pgpass (of het bestand van PGPASSFILE).</source>
        <translation>Serwer klasy %1 nie wpuszcza Lumo: użytkownik albo hasło jest złe. Hasło jest w ~/.pgpass (albo w pliku z PGPASSFILE).</translation>
    </message>
    <message>
        <source>De database van %1 bestaat niet op de server.</source>
        <translation>Baza danych %1 nie istnieje na serwerze.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is verlopen of nog niet geldig. Kijk de datum en de klok van deze computer en van de server na.</source>
        <translation>Certyfikat serwera klasy %1 wygasł albo jeszcze nie jest ważny. Sprawdź datę i zegar tego komputera i serwera.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is voor een andere naam gemaakt. Gebruik in lumo.conf de naam die in het certificaat staat.</source>
        <translation>Certyfikat serwera klasy %1 zrobiono dla innej nazwy. Użyj w lumo.conf nazwy z certyfikatu.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 wordt niet vertrouwd.</source>
        <translation>Certyfikat serwera klasy %1 nie jest zaufany.</translation>
    </message>
    <message>
        <source>Op de klassenserver %1 staan de tabellen van Lumo niet. Voer lumo --school-setup uit als beheerder van de server; tot dan bewaart elke computer zijn oefeningen zelf, en daarna worden ze vanzelf gestuurd.</source>
        <translation>Na serwerze klasy %1 nie ma tabel Lumo. Uruchom lumo --school-setup jako administrator serwera; do tego czasu każdy komputer sam zapisuje ćwiczenia, a potem zostaną wysłane same.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo binnen, maar Lumo mag er geen oefeningen bewaren. Voer lumo --school-setup uit als beheerder van de server.</source>
        <translation>Serwer klasy %1 wpuszcza Lumo, ale Lumo nie może tam zapisywać ćwiczeń. Uruchom lumo --school-setup jako administrator serwera.</translation>
    </message>
    <message>
        <source>De klassenserver %1 gaf binnen %2 seconden geen antwoord: hij is te druk, of iets anders houdt de tabellen van Lumo vast.</source>
        <translation>Serwer klasy %1 nie odpowiedział w ciągu %2 s: jest zbyt zajęty albo coś innego blokuje tabele Lumo.</translation>
    </message>
    <message>
        <source>De klassenserver %1 weigert.</source>
        <translation>Serwer klasy %1 odmawia.</translation>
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
