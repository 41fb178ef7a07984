<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="nl">
<context>
    <name>lumo::AboutScreen</name>
    <message>
        <source>   DAVIRO - Uw partner in educatieve software</source>
        <translation>   DAVIRO - Ваш партнер у навчальних програмах</translation>
    </message>
    <message>
        <source>Dit scherm sluit alleen met de knop &quot;Ik heb de overeenkomst gelezen en ga akkoord&quot; onderaan, of met Alt+A.</source>
        <translation>Це вікно закривається лише кнопкою &quot;Я прочитав угоду і погоджуюся&quot; внизу або клавішами Alt+П.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>Пошта : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Сайт : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>УГОДА КОРИСТУВАЧА</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>Я прочитав угоду і &amp;погоджуюся</translation>
    </message>
</context>
<context>
    <name>lumo::AdultsWindow</name>
    <message>
        <source>de geschiedenis kan niet worden gelezen</source>
        <translation>історію не вдається прочитати</translation>
    </message>
    <message>
        <source>schrijven mislukt</source>
        <translation>не вдалося записати</translation>
    </message>
    <message>
        <source>Rapport afdrukken</source>
        <translation>Друкувати звіт</translation>
    </message>
    <message>
        <source>: de klassenserver gaf niet op tijd antwoord.</source>
        <translation>: сервер класу не відповів вчасно.</translation>
    </message>
    <message>
        <source>: de tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>: таблиць Lumo немає на сервері класу.</translation>
    </message>
    <message>
        <source>: de klassenserver is niet te bereiken.</source>
        <translation>: сервер класу недоступний.</translation>
    </message>
    <message>
        <source>Verbonden met de klassenserver.</source>
        <translation>З&apos;єднано з сервером класу.</translation>
    </message>
    <message>
        <source>De klassenserver is niet te bereiken.</source>
        <translation>Сервер класу недоступний.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Сервер класу не пускає Lumo: пароль неправильний.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van lumo.conf niet.</source>
        <translation>Сервер класу не знає бази даних із lumo.conf.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet doen wat nodig is (geen rechten).</source>
        <translation>Сервер класу не дає Lumo зробити потрібне (немає прав).</translation>
    </message>
    <message>
        <source>De tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>Таблиць Lumo немає на сервері класу.</translation>
    </message>
    <message>
        <source>De klassenserver antwoordde niet op tijd.</source>
        <translation>Сервер класу не відповів вчасно.</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver is mislukt.</source>
        <translation>Не вдалося з&apos;єднатися з сервером класу.</translation>
    </message>
    <message>
        <source>Alle spelers</source>
        <translation>Усі гравці</translation>
    </message>
    <message>
        <source>Verbinding testen</source>
        <translation>Перевірити з&apos;єднання</translation>
    </message>
    <message>
        <source>Instellingen van dit kind</source>
        <translation>Налаштування цієї дитини</translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>саме</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>звичайний</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>більше часу</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>без годинника</translation>
    </message>
    <message>
        <source>Geluiden</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Voorlezen</source>
        <translation>Читання вголос</translation>
    </message>
    <message>
        <source>Figuren:</source>
        <translation>Малюнки:</translation>
    </message>
    <message>
        <source>Tijd:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>Oefeningen:</source>
        <translation>Вправи:</translation>
    </message>
    <message>
        <source>Taal:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Instellingen bewaren</source>
        <translation>Зберегти налаштування</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Усі діти</translation>
    </message>
    <message>
        <source>Geschiedenis wissen</source>
        <translation>Видалити історію</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>Зберегти як CSV ...</translation>
    </message>
    <message>
        <source>Rapport bewaren ...</source>
        <translation>Зберегти звіт ...</translation>
    </message>
    <message>
        <source>Rapport afdrukken ...</source>
        <translation>Друкувати звіт ...</translation>
    </message>
    <message>
        <source>Een ander kind laten spelen</source>
        <translation>Нехай грає інша дитина</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver wordt nagekeken ...</source>
        <translation>Перевіряємо з&apos;єднання з сервером класу ...</translation>
    </message>
    <message>
        <source>De verbinding wordt getest ...</source>
        <translation>Перевіряємо з&apos;єднання ...</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Востаннє грав(ла)</translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>Helemaal juist (van de 100)</source>
        <translation>Повністю правильно (зі 100)</translation>
    </message>
    <message>
        <source>Langste rij</source>
        <translation>Найдовший ряд</translation>
    </message>
    <message>
        <source>niet gespeeld in 7 dagen</source>
        <translation>не грав(ла) 7 днів</translation>
    </message>
    <message>
        <source>gaat achteruit</source>
        <translation>гіршає</translation>
    </message>
    <message>
        <source>Klas</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>De hele klas</source>
        <translation>Увесь клас</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>так</translation>
    </message>
    <message>
        <source>De lijst van de klas kon niet worden opgehaald</source>
        <translation>Не вдалося отримати список класу</translation>
    </message>
    <message>
        <source>De lijst van de klas wordt opgehaald ...</source>
        <translation>Отримуємо список класу ...</translation>
    </message>
    <message>
        <source>De voortgang van </source>
        <translation>Поступ: </translation>
    </message>
    <message>
        <source>Kies een kind in de lijst.</source>
        <translation>Виберіть дитину в списку.</translation>
    </message>
    <message>
        <source>De instellingen van </source>
        <translation>Налаштування дитини </translation>
    </message>
    <message>
        <source> zijn bewaard. Ze gelden de volgende keer dat </source>
        <translation> збережено. Вони діятимуть з наступного разу, коли почне: </translation>
    </message>
    <message>
        <source> begint.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>De instellingen konden niet worden bewaard.</source>
        <translation>Не вдалося зберегти налаштування.</translation>
    </message>
    <message>
        <source>Kies eerst een kind in de lijst.</source>
        <translation>Спершу виберіть дитину в списку.</translation>
    </message>
    <message>
        <source>Op deze computer is niets van </source>
        <translation>На цьому комп&apos;ютері нічого не збережено для: </translation>
    </message>
    <message>
        <source> bewaard.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Wilt u alles wissen wat Lumo van </source>
        <translation>Видалити все, що Lumo зберегло для: </translation>
    </message>
    <message>
        <source> bewaard heeft (</source>
        <translation> (</translation>
    </message>
    <message>
        <source>Het wissen is niet gelukt.</source>
        <translation>Не вдалося видалити.</translation>
    </message>
    <message>
        <source>Bewaren als CSV</source>
        <translation>Зберегти як CSV</translation>
    </message>
    <message>
        <source>Bezig met bewaren ...</source>
        <translation>Зберігаємо ...</translation>
    </message>
    <message>
        <source>Bewaard in </source>
        <translation>Збережено в </translation>
    </message>
    <message>
        <source>, met alleen de oefeningen van deze computer.</source>
        <translation>, лише з вправами цього комп&apos;ютера.</translation>
    </message>
    <message>
        <source>Het bestand kon niet worden bewaard:</source>
        <translation>Не вдалося зберегти файл:</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald. Het rapport heeft alleen de kinderen van deze computer.</source>
        <translation>Не вдалося отримати вправи класу. У звіті лише діти цього комп&apos;ютера.</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald</source>
        <translation>Не вдалося отримати вправи класу</translation>
    </message>
    <message>
        <source>Er is nog geen kind om een rapport van te maken.</source>
        <translation>Ще немає дитини, для якої можна зробити звіт.</translation>
    </message>
    <message>
        <source>Het rapport is bewaard in </source>
        <translation>Звіт збережено в </translation>
    </message>
    <message>
        <source>Het rapport kon niet worden bewaard:</source>
        <translation>Не вдалося зберегти звіт:</translation>
    </message>
    <message>
        <source>Rapport bewaren</source>
        <translation>Зберегти звіт</translation>
    </message>
    <message>
        <source>  LUMO  -  VOOR OUDERS EN LEERKRACHTEN.</source>
        <translation>  LUMO  -  ДЛЯ БАТЬКІВ І ВЧИТЕЛІВ.</translation>
    </message>
    <message>
        <source>De lijst van de klas is alleen te zien met de inlog van een leerkracht.</source>
        <translation>Список класу видно лише з входом учителя.</translation>
    </message>
    <message>
        <source>Taal van dit scherm:</source>
        <translation>Мова цього екрана:</translation>
    </message>
</context>
<context>
    <name>lumo::ChildCharts</name>
    <message>
        <source>minder dan een minuut</source>
        <translation>менше хвилини</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>малюнки</translation>
    </message>
    <message>
        <source>van de 100</source>
        <translation>зі 100</translation>
    </message>
    <message>
        <source>Laat zien:</source>
        <translation>Показати:</translation>
    </message>
    <message>
        <source>de laatste 8 weken</source>
        <translation>останні 8 тижнів</translation>
    </message>
    <message>
        <source>de laatste 6 maanden</source>
        <translation>останні 6 місяців</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>усе</translation>
    </message>
    <message>
        <source>Laat zien</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Langste rij en juiste plaatsen per dag</source>
        <translation>Найдовший ряд і правильні місця за день</translation>
    </message>
    <message>
        <source>rij vanzelf</source>
        <translation>ряд сам</translation>
    </message>
    <message>
        <source>juiste plaatsen (van de 100)</source>
        <translation>правильні місця (зі 100)</translation>
    </message>
    <message>
        <source>langste rij helemaal juist</source>
        <translation>найдовший повністю правильний ряд</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop je gespeeld hebt; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Кожна крапка — день, коли ти грав; день без гри лишається порожнім, а лінія починає новий тиждень щопонеділка. Синій: найдовший повністю правильний ряд, у малюнках (ліворуч). Помаранчевий: скільки малюнків були на правильному місці, зі 100 (праворуч): 100 — усе правильно.</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop %1 gespeeld heeft; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Кожна крапка — день, коли грала дитина: %1; день без гри лишається порожнім, а лінія починає новий тиждень щопонеділка. Синій: найдовший повністю правильний ряд, у малюнках (ліворуч). Помаранчевий: скільки малюнків були на правильному місці, зі 100 (праворуч): 100 — усе правильно.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat je met &quot;vanzelf&quot; speelde.</source>
        <translation> Фіолетові квадрати: ряд сам, такий довгий, як Lumo дало йому вирости в дні, коли ти грав із &quot;саме&quot;.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat %1 met &quot;vanzelf&quot; speelde.</source>
        <translation> Фіолетові квадрати: ряд сам, такий довгий, як Lumo дало йому вирости в дні гри з &quot;саме&quot; (%1).</translation>
    </message>
    <message>
        <source>Minuten per dag</source>
        <translation>Хвилини за день</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>хвилини</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heb je gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %1.</source>
        <translation>Кожен стовпчик — день: стільки хвилин ти грав (перерва понад 5 хвилин не рахується). Немає стовпчика: того дня не грали. Разом: %1.</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heeft %1 gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %2.</source>
        <translation>Кожен стовпчик — день: стільки хвилин грала дитина %1 (перерва понад 5 хвилин не рахується). Немає стовпчика: того дня не грали. Разом: %2.</translation>
    </message>
    <message>
        <source>Deze week en vorige week</source>
        <translation>Цей тиждень і минулий</translation>
    </message>
    <message>
        <source>vorige week</source>
        <translation>минулий тиждень</translation>
    </message>
    <message>
        <source>deze week</source>
        <translation>цей тиждень</translation>
    </message>
    <message>
        <source>ma</source>
        <translation>пн</translation>
    </message>
    <message>
        <source>di</source>
        <translation>вт</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>do</source>
        <translation>чт</translation>
    </message>
    <message>
        <source>vr</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>za</source>
        <translation>сб</translation>
    </message>
    <message>
        <source>zo</source>
        <translation>нд</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>вправи</translation>
    </message>
    <message>
        <source>Oefeningen per dag, deze week naast vorige week. Deze week: </source>
        <translation>Вправи за день, цей тиждень поруч із минулим. Цей тиждень: </translation>
    </message>
    <message>
        <source> in </source>
        <translation> за </translation>
    </message>
    <message>
        <source>. Vorige week: </source>
        <translation>. Минулий тиждень: </translation>
    </message>
</context>
<context>
    <name>lumo::Counts</name>
    <message>
        <source>minuut</source>
        <translation>хвилина</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>хвилин</translation>
    </message>
    <message>
        <source>oefening</source>
        <translation>вправа</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>вправ</translation>
    </message>
    <message>
        <source>figuur</source>
        <translation>малюнок</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>малюнків</translation>
    </message>
    <message>
        <source>uur</source>
        <translation>год</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>день</translation>
    </message>
    <message>
        <source>dagen</source>
        <translation>днів</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <comment>2-4</comment>
        <translation>вправи</translation>
    </message>
    <message>
        <source>minuten</source>
        <comment>2-4</comment>
        <translation>хвилини</translation>
    </message>
    <message>
        <source>figuren</source>
        <comment>2-4</comment>
        <translation>малюнки</translation>
    </message>
    <message>
        <source>dagen</source>
        <comment>2-4</comment>
        <translation>дні</translation>
    </message>
    <message>
        <source>uur</source>
        <comment>2-4</comment>
        <translation>год</translation>
    </message>
</context>
<context>
    <name>lumo::EndScreen</name>
    <message>
        <source>Bedankt,</source>
        <translation>Дякую,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Тобі сподобалося ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Чудово !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Дякую за гру і ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>до наступного разу !</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>дракон</translation>
    </message>
</context>
<context>
    <name>lumo::FigureNames</name>
    <message>
        <source>figuur %1</source>
        <translation>малюнок %1</translation>
    </message>
</context>
<context>
    <name>lumo::Game</name>
    <message>
        <source>De bestanden van het spel zijn niet te vinden.</source>
        <translation>Не вдається знайти файли гри.</translation>
    </message>
    <message>
        <source>Je speelt zonder tijd, zodat je rustig kunt luisteren. Dat kun je veranderen bij de instellingen, bij tijd.</source>
        <translation>Ти граєш без годинника, щоб спокійно слухати. Це можна змінити в налаштуваннях, у пункті час.</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)</source>
        <translation>Напиши своє ім&apos;я. (не більше 15 літер)</translation>
    </message>
    <message>
        <source>Gebruik in dit scherm even de knop &apos;HELP&apos;</source>
        <translation>На цьому екрані натисни кнопку &apos;ДОВІДКА&apos;</translation>
    </message>
    <message>
        <source>voor iets meer uitleg bij dit programma.</source>
        <translation>щоб дізнатися трохи більше про цю гру.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>ТЕБЕ ЗВАТИ ...</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>Хочеш побачити 10 найкращих результатів ?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <translation>КІНЕЦЬ %1.</translation>
    </message>
    <message>
        <source>Lumo bewaart deze keer geen oefeningen, dus er is nog niets te zien.</source>
        <translation>Lumo цього разу не зберігає вправ, тож поки нічого дивитися.</translation>
    </message>
    <message>
        <source>Mijn voortgang kan nu niet open: er ontbreekt een stukje van Lumo.</source>
        <translation>Мій поступ зараз не відкривається: бракує частинки Lumo.</translation>
    </message>
    <message>
        <source>Je kunt gewoon verder spelen. Vraag een grote mens om Lumo opnieuw te installeren.</source>
        <translation>Можеш грати далі. Попроси дорослого встановити Lumo ще раз.</translation>
    </message>
</context>
<context>
    <name>lumo::GameHistory</name>
    <message>
        <source>Het bestand met de oefeningen van vroeger was kapot.</source>
        <translation>Файл із попередніми вправами був пошкоджений.</translation>
    </message>
    <message>
        <source>Het is opzij gezet als %1,</source>
        <translation>Його відкладено як %1,</translation>
    </message>
    <message>
        <source>en Lumo begint een nieuw bestand.</source>
        <translation>і Lumo починає новий файл.</translation>
    </message>
    <message>
        <source>De instelling voor de klassenserver klopt niet, dus Lumo stuurt niets naar de school.</source>
        <translation>Налаштування сервера класу неправильне, тож Lumo нічого не надсилає до школи.</translation>
    </message>
    <message>
        <source>Je oefeningen blijven op deze computer bewaard. Zeg het tegen je juf of meester.</source>
        <translation>Твої вправи залишаються на цьому комп&apos;ютері. Скажи про це вчителю.</translation>
    </message>
    <message>
        <source>Lumo kan deze keer niet bewaren welke oefeningen je maakt.</source>
        <translation>Цього разу Lumo не може зберегти, які вправи ти робиш.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen, en de 10 hoogste scores blijven bewaard.</source>
        <translation>Можеш просто грати, а 10 найкращих результатів зберігаються.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Сервер класу не пускає Lumo: пароль неправильний.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van Lumo niet.</source>
        <translation>Сервер класу не знає бази даних Lumo.</translation>
    </message>
    <message>
        <source>De klassenserver geeft Lumo geen toegang.</source>
        <translation>Сервер класу не дає Lumo доступу.</translation>
    </message>
    <message>
        <source>Lumo kan de instellingen van de school (lumo.conf) niet goed lezen.</source>
        <translation>Lumo не може правильно прочитати налаштування школи (lumo.conf).</translation>
    </message>
    <message>
        <source>Het bestand met je oefeningen mag alleen gelezen worden.</source>
        <translation>Файл із твоїми вправами можна лише читати.</translation>
    </message>
    <message>
        <source>Wat je eerder deed, kun je nog wel bekijken.</source>
        <translation>Те, що ти робив раніше, ще можна переглянути.</translation>
    </message>
    <message>
        <source>Waar Lumo de oefeningen bewaart, staat een bestand van een ander programma.</source>
        <translation>Там, де Lumo зберігає вправи, лежить файл іншої програми.</translation>
    </message>
    <message>
        <source>Lumo laat dat bestand met rust.</source>
        <translation>Lumo не чіпає цей файл.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen.</source>
        <translation>Можеш просто грати.</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>читати вголос</translation>
    </message>
    <message>
        <source>De klassenserver is nog niet klaar voor Lumo.</source>
        <translation>Сервер класу ще не готовий для Lumo.</translation>
    </message>
</context>
<context>
    <name>lumo::HelpScreen</name>
    <message>
        <source>Oeps! De uitleg (%1) is niet gevonden.</source>
        <translation>Ой! Довідку (%1) не знайдено.</translation>
    </message>
    <message>
        <source>uitleg</source>
        <translation>довідка</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <translation>  ДОВІДКА  до  %1.</translation>
    </message>
</context>
<context>
    <name>lumo::IntroScreen</name>
    <message>
        <source>Versie 1.0</source>
        <translation>Версія 1.0</translation>
    </message>
    <message>
        <source> &quot;FREEWARE&quot; : gratis te gebruiken.</source>
        <translation> &quot;FREEWARE&quot; : безкоштовно.</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO DAVIRO&quot; VOOR MEER UITLEG.</source>
        <translation>НА НАСТУПНОМУ ЕКРАНІ НАТИСНИ В МЕНЮ КНОПКУ &quot;ПРО DAVIRO&quot;, ЩОБ ДІЗНАТИСЯ БІЛЬШЕ.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Дякуємо : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>lumo::MainScreen</name>
    <message>
        <source>Nog 1 seconde</source>
        <translation>Залишилась 1 секунда</translation>
    </message>
    <message>
        <source>Nog %1 seconden</source>
        <translation>Секунд залишилося: %1</translation>
    </message>
    <message>
        <source>Rustig aan, en in de juiste volgorde !</source>
        <translation>Спокійно, у правильному порядку !</translation>
    </message>
    <message>
        <source>Zo snel mogelijk en in de juiste volgorde !</source>
        <translation>Якомога швидше і в правильному порядку !</translation>
    </message>
    <message>
        <source>Klik ze aan in de juiste volgorde.</source>
        <translation>Натисни на них у правильному порядку.</translation>
    </message>
    <message>
        <source>Klik ze aan voordat de tijd om is.</source>
        <translation>Натисни на них, поки не скінчився час.</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>de rij is vol</source>
        <translation>ряд заповнений</translation>
    </message>
    <message>
        <source>nog 1 plaats vrij</source>
        <translation>вільних місць: 1</translation>
    </message>
    <message>
        <source>nog %1 plaatsen vrij</source>
        <translation>вільних місць: %1</translation>
    </message>
    <message>
        <source>%1 gekozen, %2.</source>
        <translation>вибрано: %1, %2.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Onthoud deze figuren </source>
        <translation>Запам&apos;ятай ці малюнки </translation>
    </message>
    <message>
        <source>Nog eens</source>
        <translation>Ще раз</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Вірно ?</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <translation>Бали :</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <translation>Вправа :</translation>
    </message>
    <message>
        <source>Over DAVIRO</source>
        <translation>Про DAVIRO</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>МУЗИКА : так / ні</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>ФОНОВА МУЗИКА : обери</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>ДОВІДКА : Пояснення</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>НАЛАШТУВАННЯ</translation>
    </message>
    <message>
        <source>Mijn voortgang</source>
        <translation>Мій поступ</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>ВИЙТИ</translation>
    </message>
    <message>
        <source>achtergrond</source>
        <translation>тло</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>дракон</translation>
    </message>
    <message>
        <source>goed</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>неправильно</translation>
    </message>
    <message>
        <source>opdracht</source>
        <translation>завдання</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>малюнки</translation>
    </message>
    <message>
        <source>5 rijen van 5 figuren</source>
        <translation>5 рядів по 5 малюнків</translation>
    </message>
    <message>
        <source>Er loopt nu geen tijd.</source>
        <translation>Зараз час не йде.</translation>
    </message>
    <message>
        <source>Je hebt alle tijd.</source>
        <translation>У тебе багато часу.</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 бал</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>балів: %1</translation>
    </message>
    <message>
        <source>Je hebt %1. Oefening %2 van %3.</source>
        <translation>У тебе: %1. Вправа %2 з %3.</translation>
    </message>
    <message>
        <source>Onthoud: %1</source>
        <translation>Запам&apos;ятай: %1</translation>
    </message>
    <message>
        <source>%1, rij %2, kolom %3</source>
        <translation>%1, ряд %2, стовпчик %3</translation>
    </message>
    <message>
        <source>Kies de figuren in dezelfde volgorde.</source>
        <translation>Вибери малюнки в тому самому порядку.</translation>
    </message>
    <message>
        <source>De tijd is om.</source>
        <translation>Час вийшов.</translation>
    </message>
    <message>
        <source>Antwoord: %1</source>
        <translation>Відповідь: %1</translation>
    </message>
</context>
<context>
    <name>lumo::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>потанцюємо ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>ірландська 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>симфонійка</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>ірландська 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>піаніно</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>ірландська 3</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>танець дощу</translation>
    </message>
    <message>
        <source>speelt nu</source>
        <translation>зараз грає</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Обери музику :</translation>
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
        <translation>Або натисни на своє ім&apos;я:</translation>
    </message>
</context>
<context>
    <name>lumo::PinGate</name>
    <message>
        <source> minuten</source>
        <translation> хв</translation>
    </message>
    <message>
        <source> seconde</source>
        <translation> с</translation>
    </message>
    <message>
        <source> seconden</source>
        <translation> с</translation>
    </message>
    <message>
        <source>De pincode is te vaak verkeerd getypt. Probeer het over </source>
        <translation>PIN надто часто вводили неправильно. Спробуйте ще раз через </translation>
    </message>
    <message>
        <source> opnieuw.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Pincode voor ouders en leerkrachten:</source>
        <translation>PIN для батьків і вчителів:</translation>
    </message>
    <message>
        <source>De pincode klopt niet. Probeer het over </source>
        <translation>PIN неправильний. Спробуйте ще раз через </translation>
    </message>
    <message>
        <source>De pincode klopt niet.</source>
        <translation>PIN неправильний.</translation>
    </message>
    <message>
        <source>Kies een pincode van 4 tot 8 cijfers. Alleen wie de pincode kent, kan hier verder.</source>
        <translation>Виберіть PIN із 4–8 цифр. Далі зможе пройти лише той, хто знає PIN.</translation>
    </message>
    <message>
        <source>Een pincode heeft 4 tot 8 cijfers, en niets anders.</source>
        <translation>PIN має від 4 до 8 цифр, і нічого більше.</translation>
    </message>
    <message>
        <source>Typ dezelfde pincode nog een keer.</source>
        <translation>Введіть той самий PIN ще раз.</translation>
    </message>
    <message>
        <source>De twee pincodes zijn niet gelijk. Er is geen pincode bewaard.</source>
        <translation>Два PIN різні. PIN не збережено.</translation>
    </message>
    <message>
        <source>De pincode kon niet worden bewaard.</source>
        <translation>Не вдалося зберегти PIN.</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressEntry</name>
    <message>
        <source>er is nog geen kind om een rapport van te maken</source>
        <translation>ще немає дитини для звіту</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  ПОСТУП.</translation>
    </message>
    <message>
        <source>Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!</source>
        <translation>Ти ще не зробив жодної вправи. Натисни Почати і спробуй!</translation>
    </message>
    <message>
        <source>Vandaag heb je </source>
        <translation>Сьогодні зроблено: </translation>
    </message>
    <message>
        <source>Op </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source> heb je </source>
        <translation> — зроблено: </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> Nog geen rij helemaal juist, maar dat komt nog!</source>
        <translation> Ще жодного повністю правильного ряду, але це буде!</translation>
    </message>
    <message>
        <source> Je langste rij was </source>
        <translation> Твій найдовший ряд: </translation>
    </message>
    <message>
        <source> Dat is langer dan de keer daarvoor. Goed zo!</source>
        <translation> Це довше, ніж минулого разу. Молодець!</translation>
    </message>
    <message>
        <source> Net zo lang als de keer daarvoor.</source>
        <translation> Так само, як минулого разу.</translation>
    </message>
    <message>
        <source> Blijf oefenen, dan gaat het steeds beter.</source>
        <translation> Тренуйся далі, і буде все краще.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>Для батьків і вчителів</translation>
    </message>
    <message>
        <source>Alles is naar de school gestuurd.</source>
        <translation>Усе надіслано до школи.</translation>
    </message>
    <message>
        <source>Nog niet naar de school gestuurd: </source>
        <translation>Ще не надіслано до школи: </translation>
    </message>
    <message>
        <source> oefening.</source>
        <translation> вправа.</translation>
    </message>
    <message>
        <source> oefeningen.</source>
        <translation> вправ.</translation>
    </message>
</context>
<context>
    <name>lumo::Report</name>
    <message>
        <source>Niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>Не грали з &quot;саме&quot;.</translation>
    </message>
    <message>
        <source>Lumo - rapport van </source>
        <translation>Lumo - звіт: </translation>
    </message>
    <message>
        <source>Periode: </source>
        <translation>Період: </translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>Dagen gespeeld</source>
        <translation>Днів гри</translation>
    </message>
    <message>
        <source>Tijd gespeeld</source>
        <translation>Час гри</translation>
    </message>
    <message>
        <source>Helemaal juist</source>
        <translation>Повністю правильно</translation>
    </message>
    <message>
        <source> van de 100</source>
        <translation> зі 100</translation>
    </message>
    <message>
        <source>Langste rij helemaal juist</source>
        <translation>Найдовший повністю правильний ряд</translation>
    </message>
    <message>
        <source>nog geen</source>
        <translation>ще немає</translation>
    </message>
    <message>
        <source>De rij &quot;vanzelf&quot; per dag</source>
        <translation>Ряд &quot;саме&quot; за день</translation>
    </message>
    <message>
        <source>Met &quot;vanzelf&quot; kiest Lumo hoe lang de rij is: langer als het goed gaat, korter als het moeilijk is. Een stip is de langste rij van die dag; een dag zonder stip is niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>З &quot;саме&quot; Lumo вибирає довжину ряду: довший, коли йде добре, коротший, коли важко. Крапка — найдовший ряд того дня; день без крапки не грали з &quot;саме&quot;.</translation>
    </message>
    <message>
        <source>Hoe ging het?</source>
        <translation>Як пройшло?</translation>
    </message>
    <message>
        <source>niet bekend</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>minder dan een minuut</source>
        <translation>менше хвилини</translation>
    </message>
    <message>
        <source>0 minuten</source>
        <translation>0 хвилин</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <translation>ще не грали</translation>
    </message>
    <message>
        <source> tot en met </source>
        <translation> – </translation>
    </message>
    <message>
        <source> heeft nog geen oefeningen gedaan.</source>
        <translation> ще не зробив(ла) жодної вправи.</translation>
    </message>
    <message>
        <source>Zodra er gespeeld is, staat hier hoe het ging.</source>
        <translation>Щойно буде гра, тут з&apos;явиться, як пройшло.</translation>
    </message>
    <message>
        <source>Samen beginnen met een korte rij maakt het makkelijk.</source>
        <translation>Почати разом із короткого ряду — це легко.</translation>
    </message>
    <message>
        <source> heeft op </source>
        <translation> — днів: </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Van elke 100 oefeningen waren er </source>
        <translation>З кожних 100 вправ </translation>
    </message>
    <message>
        <source> helemaal juist</source>
        <translation> були повністю правильні</translation>
    </message>
    <message>
        <source>, en de langste rij helemaal juist had </source>
        <translation>, а найдовший повністю правильний ряд мав </translation>
    </message>
    <message>
        <source>; een hele rij juist komt nog.</source>
        <translation>; цілий правильний ряд ще буде.</translation>
    </message>
    <message>
        <source>Er is nog te weinig gespeeld om te zien of het beter gaat.</source>
        <translation>Поки що грали замало, щоб побачити, чи стає краще.</translation>
    </message>
    <message>
        <source>Het gaat beter dan in het begin.</source>
        <translation>Виходить краще, ніж на початку.</translation>
    </message>
    <message>
        <source>Het gaat minder goed dan in het begin; een kortere rij of meer tijd kan helpen.</source>
        <translation>Виходить гірше, ніж на початку; коротший ряд або більше часу можуть допомогти.</translation>
    </message>
    <message>
        <source>Het gaat ongeveer even goed als in het begin.</source>
        <translation>Виходить приблизно так само, як на початку.</translation>
    </message>
    <message>
        <source>Lumo - rapport</source>
        <translation>Lumo - звіт</translation>
    </message>
    <message>
        <source>het rapport kon niet worden gemaakt</source>
        <translation>не вдалося зробити звіт</translation>
    </message>
</context>
<context>
    <name>lumo::Rules</name>
    <message>
        <source>Je krijgt hiervoor %1 punt.</source>
        <translation>За це ти отримуєш балів: %1.</translation>
    </message>
    <message>
        <source>Je krijgt hiervoor %1 punten.</source>
        <translation>За це ти отримуєш балів: %1.</translation>
    </message>
    <message>
        <source>Probeer de volgende oefening eens.</source>
        <translation>Спробуй наступну вправу.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>МОЛОДЕЦЬ !</translation>
    </message>
    <message>
        <source>Je hebt ALLES JUIST onthouden.</source>
        <translation>Ти запам&apos;ятав УСЕ ПРАВИЛЬНО.</translation>
    </message>
    <message>
        <source>plus %1 punt voor de tijd die over is.</source>
        <translation>плюс бали за час, що залишився: %1.</translation>
    </message>
    <message>
        <source>plus %1 punten voor de tijd die over is.</source>
        <translation>плюс бали за час, що залишився: %1.</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>ОЙ !</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtje juist onthouden.</source>
        <translation>Правильно запам&apos;ятовані малюнки: %1.</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtjes juist onthouden.</source>
        <translation>Правильно запам&apos;ятовані малюнки: %1.</translation>
    </message>
    <message>
        <source>plus 0 voor de tijd die over is.</source>
        <translation>плюс 0 за час, що залишився.</translation>
    </message>
    <message>
        <source>plus 1 punt voor de tijd die over is.</source>
        <translation>плюс 1 бал за час, що залишився.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <translation>КІНЕЦЬ ВПРАВ !</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.</source>
        <translation>Зроблено вправ: %1.</translation>
    </message>
    <message>
        <source>Klik op &apos;Nog eens&apos; of sluit af.</source>
        <translation>Натисни &apos;Ще раз&apos; або вийди.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoreFile</name>
    <message>
        <source>De scores kunnen niet bewaard worden.</source>
        <translation>Не вдається зберегти результати.</translation>
    </message>
    <message>
        <source>Zolang je speelt, staan ze wel in de top 10.</source>
        <translation>Поки ти граєш, вони все одно є в топ 10.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoresScreen</name>
    <message>
        <source>%1. nog leeg</source>
        <translation>%1. ще порожньо</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 бал</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>балів: %1</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>друже</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Гравці :</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Р</translation>
    </message>
    <message>
        <source>S = Score</source>
        <translation>Б = Бали</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>Р = Рівень</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <translation>  %1  -  ТОП 10.</translation>
    </message>
    <message>
        <source>Jij staat op plaats %1.</source>
        <translation>Ти на місці %1.</translation>
    </message>
    <message>
        <source>Je staat niet in de top 10.</source>
        <translation>Тебе немає в топ 10.</translation>
    </message>
    <message>
        <source>De top 10 is nog leeg.</source>
        <translation>Топ 10 ще порожній.</translation>
    </message>
    <message>
        <source>De andere plaatsen zijn nog leeg.</source>
        <translation>Інші місця ще порожні.</translation>
    </message>
    <message>
        <source>, dat ben jij.</source>
        <translation>, це ти.</translation>
    </message>
    <message>
        <source>, dat ben jij</source>
        <translation>, це ти</translation>
    </message>
</context>
<context>
    <name>lumo::ServerCheck</name>
    <message>
        <source>De klassenserver %1 is klaar: deze computer kan zijn oefeningen sturen.</source>
        <translation>Сервер класу %1 готовий: цей комп&apos;ютер може надсилати свої вправи.</translation>
    </message>
    <message>
        <source>Er staat geen klassenserver in lumo.conf: de geschiedenis blijft op deze computer.</source>
        <translation>У lumo.conf немає сервера класу: історія залишається на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Het adres van de klassenserver in lumo.conf is niet te gebruiken.</source>
        <translation>Адресу сервера класу в lumo.conf не можна використати.</translation>
    </message>
    <message>
        <source>De klassenserver %1 is niet te bereiken. Kijk of de server aanstaat, en of de naam en de poort in lumo.conf kloppen.</source>
        <translation>Сервер класу %1 недоступний. Перевірте, чи сервер увімкнено і чи правильні ім&apos;я та порт у lumo.conf.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo niet binnen: de gebruiker of het wachtwoord klopt niet. Het wachtwoord staat in ~/.pgpass (of het bestand van PGPASSFILE).</source>
        <translation>Сервер класу %1 не пускає Lumo: користувач або пароль неправильні. Пароль записано в ~/.pgpass (або у файлі з PGPASSFILE).</translation>
    </message>
    <message>
        <source>De database van %1 bestaat niet op de server.</source>
        <translation>Бази даних %1 немає на сервері.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is verlopen of nog niet geldig. Kijk de datum en de klok van deze computer en van de server na.</source>
        <translation>Сертифікат сервера класу %1 прострочений або ще не дійсний. Перевірте дату й годинник цього комп&apos;ютера і сервера.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is voor een andere naam gemaakt. Gebruik in lumo.conf de naam die in het certificaat staat.</source>
        <translation>Сертифікат сервера класу %1 зроблено для іншого імені. Використайте в lumo.conf ім&apos;я із сертифіката.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 wordt niet vertrouwd.</source>
        <translation>Сертифікату сервера класу %1 не довіряють.</translation>
    </message>
    <message>
        <source>Op de klassenserver %1 staan de tabellen van Lumo niet. Voer lumo --school-setup uit als beheerder van de server; tot dan bewaart elke computer zijn oefeningen zelf, en daarna worden ze vanzelf gestuurd.</source>
        <translation>На сервері класу %1 немає таблиць Lumo. Запустіть lumo --school-setup як адміністратор сервера; доти кожен комп&apos;ютер зберігає вправи сам, а потім їх буде надіслано автоматично.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo binnen, maar Lumo mag er geen oefeningen bewaren. Voer lumo --school-setup uit als beheerder van de server.</source>
        <translation>Сервер класу %1 пускає Lumo, але Lumo не може зберігати там вправи. Запустіть lumo --school-setup як адміністратор сервера.</translation>
    </message>
    <message>
        <source>De klassenserver %1 gaf binnen %2 seconden geen antwoord: hij is te druk, of iets anders houdt de tabellen van Lumo vast.</source>
        <translation>Сервер класу %1 не відповів за %2 с: він надто зайнятий, або щось інше тримає таблиці Lumo.</translation>
    </message>
    <message>
        <source>De klassenserver %1 weigert.</source>
        <translation>Сервер класу %1 відмовляє.</translation>
    </message>
</context>
<context>
    <name>lumo::SettingsPanel</name>
    <message>
        <source>Voorlezen kan niet op deze computer.</source>
        <translation>Читання вголос не працює на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>aantal figuren ? </source>
        <translation>скільки малюнків ? </translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>саме</translation>
    </message>
    <message>
        <source>tijd ?</source>
        <translation>час ?</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>звичайний</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>більше часу</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>без годинника</translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation>читати вголос ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>так / ні</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>читати вголос</translation>
    </message>
    <message>
        <source>aantal oefeningen ? </source>
        <translation>скільки вправ ? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>звуки ?</translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation>мова ?</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>мова</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
