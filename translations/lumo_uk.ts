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
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  ПОСТУП.</translation>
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
