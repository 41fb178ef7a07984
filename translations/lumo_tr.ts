<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="nl">
<context>
    <name>lumo::AboutScreen</name>
    <message>
        <source>   DAVIRO - Uw partner in educatieve software</source>
        <translation>   DAVIRO - Eğitim yazılımında ortağınız</translation>
    </message>
    <message>
        <source>Dit scherm sluit alleen met de knop &quot;Ik heb de overeenkomst gelezen en ga akkoord&quot; onderaan, of met Alt+A.</source>
        <translation>Bu ekran yalnızca alttaki &quot;Sözleşmeyi okudum ve kabul ediyorum&quot; düğmesiyle ya da Alt+K ile kapanır.</translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-posta : </translation>
    </message>
    <message>
        <source>Website : </source>
        <translation>Web sitesi : </translation>
    </message>
    <message>
        <source>GEBRUIKSOVEREENKOMST</source>
        <translation>KULLANIM SÖZLEŞMESİ</translation>
    </message>
    <message>
        <source>Ik heb de overeenkomst gelezen en ga &amp;akkoord</source>
        <translation>Sözleşmeyi okudum ve &amp;kabul ediyorum</translation>
    </message>
</context>
<context>
    <name>lumo::EndScreen</name>
    <message>
        <source>Bedankt,</source>
        <translation>Teşekkürler,</translation>
    </message>
    <message>
        <source>Vond je het de moeite waard ?</source>
        <translation>Hoşuna gitti mi ?</translation>
    </message>
    <message>
        <source>Fijn zo !</source>
        <translation>Harika !</translation>
    </message>
    <message>
        <source>Bedankt voor je moeite en ...</source>
        <translation>Oynadığın için teşekkürler ve ...</translation>
    </message>
    <message>
        <source>tot een volgende keer !</source>
        <translation>bir dahaki sefere görüşürüz !</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>ejderha</translation>
    </message>
</context>
<context>
    <name>lumo::FigureNames</name>
    <message>
        <source>figuur %1</source>
        <translation>resim %1</translation>
    </message>
</context>
<context>
    <name>lumo::Game</name>
    <message>
        <source>De bestanden van het spel zijn niet te vinden.</source>
        <translation>Oyunun dosyaları bulunamıyor.</translation>
    </message>
    <message>
        <source>Je speelt zonder tijd, zodat je rustig kunt luisteren. Dat kun je veranderen bij de instellingen, bij tijd.</source>
        <translation>Süresiz oynuyorsun, böylece rahatça dinleyebilirsin. Bunu ayarlarda, süre bölümünde değiştirebilirsin.</translation>
    </message>
    <message>
        <source>Vul even je naam in. (maximum 15 tekens a.u.b.)</source>
        <translation>Lütfen adını yaz. (en fazla 15 harf)</translation>
    </message>
    <message>
        <source>Gebruik in dit scherm even de knop &apos;HELP&apos;</source>
        <translation>Bu ekranda &apos;YARDIM&apos; düğmesini kullan</translation>
    </message>
    <message>
        <source>voor iets meer uitleg bij dit programma.</source>
        <translation>bu oyun hakkında biraz daha bilgi için.</translation>
    </message>
    <message>
        <source>JE NAAM IS ...</source>
        <translation>SENİN ADIN ...</translation>
    </message>
    <message>
        <source>Wil je de 10 hoogste scores zien ?</source>
        <translation>En iyi 10 puanı görmek ister misin ?</translation>
    </message>
    <message>
        <source>EINDE van %1.</source>
        <translation>%1 BİTTİ.</translation>
    </message>
    <message>
        <source>Lumo bewaart deze keer geen oefeningen, dus er is nog niets te zien.</source>
        <translation>Lumo bu sefer alıştırma saklamıyor, bu yüzden henüz görecek bir şey yok.</translation>
    </message>
    <message>
        <source>Mijn voortgang kan nu niet open: er ontbreekt een stukje van Lumo.</source>
        <translation>İlerlemem şimdi açılamıyor: Lumo&apos;nun bir parçası eksik.</translation>
    </message>
    <message>
        <source>Je kunt gewoon verder spelen. Vraag een grote mens om Lumo opnieuw te installeren.</source>
        <translation>Oynamaya devam edebilirsin. Bir büyükten Lumo&apos;yu yeniden kurmasını iste.</translation>
    </message>
</context>
<context>
    <name>lumo::GameHistory</name>
    <message>
        <source>Het bestand met de oefeningen van vroeger was kapot.</source>
        <translation>Önceki alıştırmaların dosyası bozuktu.</translation>
    </message>
    <message>
        <source>Het is opzij gezet als %1,</source>
        <translation>%1 adıyla kenara kondu,</translation>
    </message>
    <message>
        <source>en Lumo begint een nieuw bestand.</source>
        <translation>ve Lumo yeni bir dosya başlatıyor.</translation>
    </message>
    <message>
        <source>De instelling voor de klassenserver klopt niet, dus Lumo stuurt niets naar de school.</source>
        <translation>Sınıf sunucusunun ayarı yanlış, bu yüzden Lumo okula bir şey göndermiyor.</translation>
    </message>
    <message>
        <source>Je oefeningen blijven op deze computer bewaard. Zeg het tegen je juf of meester.</source>
        <translation>Alıştırmaların bu bilgisayarda saklı kalıyor. Bunu öğretmenine söyle.</translation>
    </message>
    <message>
        <source>Lumo kan deze keer niet bewaren welke oefeningen je maakt.</source>
        <translation>Lumo bu sefer hangi alıştırmaları yaptığını saklayamıyor.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen, en de 10 hoogste scores blijven bewaard.</source>
        <translation>Yine de oynayabilirsin, en iyi 10 puan saklanmaya devam ediyor.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Sınıf sunucusu Lumo&apos;yu içeri almıyor: parola yanlış.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van Lumo niet.</source>
        <translation>Sınıf sunucusu Lumo&apos;nun veritabanını tanımıyor.</translation>
    </message>
    <message>
        <source>De klassenserver geeft Lumo geen toegang.</source>
        <translation>Sınıf sunucusu Lumo&apos;ya erişim vermiyor.</translation>
    </message>
</context>
<context>
    <name>lumo::HelpScreen</name>
    <message>
        <source>Oeps! De uitleg (%1) is niet gevonden.</source>
        <translation>Hay aksi! Yardım (%1) bulunamadı.</translation>
    </message>
    <message>
        <source>uitleg</source>
        <translation>yardım</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>  UITLEG  bij  %1.</source>
        <translation>  %1  için  YARDIM.</translation>
    </message>
</context>
<context>
    <name>lumo::IntroScreen</name>
    <message>
        <source>Versie 1.0</source>
        <translation>Sürüm 1.0</translation>
    </message>
    <message>
        <source> &quot;FREEWARE&quot; : gratis te gebruiken.</source>
        <translation> &quot;FREEWARE&quot; : ücretsiz kullanılır.</translation>
    </message>
    <message>
        <source>KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP &quot;INFO DAVIRO&quot; VOOR MEER UITLEG.</source>
        <translation>DAHA FAZLA BİLGİ İÇİN SONRAKİ EKRANDA MENÜDEKİ &quot;DAVIRO HAKKINDA&quot; DÜĞMESİNE TIKLA.</translation>
    </message>
    <message>
        <source>Met dank aan : All Internet Community - ...</source>
        <translation>Teşekkürler : All Internet Community - ...</translation>
    </message>
</context>
<context>
    <name>lumo::MainScreen</name>
    <message>
        <source>Nog 1 seconde</source>
        <translation>1 saniye kaldı</translation>
    </message>
    <message>
        <source>Nog %1 seconden</source>
        <translation>%1 saniye kaldı</translation>
    </message>
    <message>
        <source>Rustig aan, en in de juiste volgorde !</source>
        <translation>Acele etme, doğru sırayla !</translation>
    </message>
    <message>
        <source>Zo snel mogelijk en in de juiste volgorde !</source>
        <translation>Olabildiğince hızlı ve doğru sırayla !</translation>
    </message>
    <message>
        <source>Klik ze aan in de juiste volgorde.</source>
        <translation>Onlara doğru sırayla tıkla.</translation>
    </message>
    <message>
        <source>Klik ze aan voordat de tijd om is.</source>
        <translation>Süre bitmeden onlara tıkla.</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>de rij is vol</source>
        <translation>sıra doldu</translation>
    </message>
    <message>
        <source>nog 1 plaats vrij</source>
        <translation>1 yer boş</translation>
    </message>
    <message>
        <source>nog %1 plaatsen vrij</source>
        <translation>%1 yer boş</translation>
    </message>
    <message>
        <source>%1 gekozen, %2.</source>
        <translation>%1 seçildi, %2.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Onthoud deze figuren </source>
        <translation>Bu resimleri aklında tut </translation>
    </message>
    <message>
        <source>Nog eens</source>
        <translation>Tekrar</translation>
    </message>
    <message>
        <source>Juist ?</source>
        <translation>Doğru mu ?</translation>
    </message>
    <message>
        <source>Je punten :</source>
        <translation>Puanın :</translation>
    </message>
    <message>
        <source>Oefening :</source>
        <translation>Alıştırma :</translation>
    </message>
    <message>
        <source>Over DAVIRO</source>
        <translation>DAVIRO hakkında</translation>
    </message>
    <message>
        <source>MUZIEK : aan / uit</source>
        <translation>MÜZİK : açık / kapalı</translation>
    </message>
    <message>
        <source>ACHTERGRONDMUZIEK : maak je keuze</source>
        <translation>ARKA PLAN MÜZİĞİ : seçimini yap</translation>
    </message>
    <message>
        <source>HELP : Uitleg</source>
        <translation>YARDIM : Açıklama</translation>
    </message>
    <message>
        <source>INSTELLINGEN</source>
        <translation>AYARLAR</translation>
    </message>
    <message>
        <source>Mijn voortgang</source>
        <translation>İlerlemem</translation>
    </message>
    <message>
        <source>AFSLUITEN</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message>
        <source>achtergrond</source>
        <translation>arka plan</translation>
    </message>
    <message>
        <source>draak</source>
        <translation>ejderha</translation>
    </message>
    <message>
        <source>goed</source>
        <translation>doğru</translation>
    </message>
    <message>
        <source>fout</source>
        <translation>yanlış</translation>
    </message>
    <message>
        <source>opdracht</source>
        <translation>görev</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>resimler</translation>
    </message>
    <message>
        <source>5 rijen van 5 figuren</source>
        <translation>5 resimlik 5 sıra</translation>
    </message>
    <message>
        <source>Er loopt nu geen tijd.</source>
        <translation>Şu anda süre işlemiyor.</translation>
    </message>
    <message>
        <source>Je hebt alle tijd.</source>
        <translation>Bol bol vaktin var.</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 puan</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>%1 puan</translation>
    </message>
    <message>
        <source>Je hebt %1. Oefening %2 van %3.</source>
        <translation>Puanın: %1. Alıştırma %2 / %3.</translation>
    </message>
    <message>
        <source>Onthoud: %1</source>
        <translation>Aklında tut: %1</translation>
    </message>
    <message>
        <source>%1, rij %2, kolom %3</source>
        <translation>%1, sıra %2, sütun %3</translation>
    </message>
    <message>
        <source>Kies de figuren in dezelfde volgorde.</source>
        <translation>Resimleri aynı sırayla seç.</translation>
    </message>
    <message>
        <source>De tijd is om.</source>
        <translation>Süre bitti.</translation>
    </message>
    <message>
        <source>Antwoord: %1</source>
        <translation>Cevap: %1</translation>
    </message>
</context>
<context>
    <name>lumo::MusicChooser</name>
    <message>
        <source>even dansen ?</source>
        <translation>dans edelim mi ?</translation>
    </message>
    <message>
        <source>Iers deuntje 1</source>
        <translation>İrlanda ezgisi 1</translation>
    </message>
    <message>
        <source>kleine symfonie</source>
        <translation>küçük senfoni</translation>
    </message>
    <message>
        <source>Iers deuntje 2</source>
        <translation>İrlanda ezgisi 2</translation>
    </message>
    <message>
        <source>piano-muziek</source>
        <translation>piyano müziği</translation>
    </message>
    <message>
        <source>Iers deuntje 3</source>
        <translation>İrlanda ezgisi 3</translation>
    </message>
    <message>
        <source>regendansje</source>
        <translation>yağmur dansı</translation>
    </message>
    <message>
        <source>speelt nu</source>
        <translation>şimdi çalıyor</translation>
    </message>
    <message>
        <source> Kies de muziek :</source>
        <translation> Müziği seç :</translation>
    </message>
    <message>
        <source>O.K.</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  İLERLEME.</translation>
    </message>
</context>
<context>
    <name>lumo::Rules</name>
    <message>
        <source>Je krijgt hiervoor %1 punt.</source>
        <translation>Bunun için %1 puan alıyorsun.</translation>
    </message>
    <message>
        <source>Je krijgt hiervoor %1 punten.</source>
        <translation>Bunun için %1 puan alıyorsun.</translation>
    </message>
    <message>
        <source>Probeer de volgende oefening eens.</source>
        <translation>Sıradaki alıştırmayı dene.</translation>
    </message>
    <message>
        <source>PRIMA !</source>
        <translation>AFERİN !</translation>
    </message>
    <message>
        <source>Je hebt ALLES JUIST onthouden.</source>
        <translation>HEPSİNİ DOĞRU hatırladın.</translation>
    </message>
    <message>
        <source>plus %1 punt voor de tijd die over is.</source>
        <translation>artı kalan süre için %1 puan.</translation>
    </message>
    <message>
        <source>plus %1 punten voor de tijd die over is.</source>
        <translation>artı kalan süre için %1 puan.</translation>
    </message>
    <message>
        <source>OEPS !</source>
        <translation>HAY AKSİ !</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtje juist onthouden.</source>
        <translation>%1 resmi doğru hatırladın.</translation>
    </message>
    <message>
        <source>Je hebt %1 figuurtjes juist onthouden.</source>
        <translation>%1 resmi doğru hatırladın.</translation>
    </message>
    <message>
        <source>plus 0 voor de tijd die over is.</source>
        <translation>artı kalan süre için 0.</translation>
    </message>
    <message>
        <source>plus 1 punt voor de tijd die over is.</source>
        <translation>artı kalan süre için 1 puan.</translation>
    </message>
    <message>
        <source>EINDE VAN DE OEFENING !</source>
        <translation>ALIŞTIRMALAR BİTTİ !</translation>
    </message>
    <message>
        <source>Je hebt %1 oefeningen gemaakt.</source>
        <translation>%1 alıştırma yaptın.</translation>
    </message>
    <message>
        <source>Klik op &apos;Nog eens&apos; of sluit af.</source>
        <translation>&apos;Tekrar&apos; düğmesine tıkla ya da çık.</translation>
    </message>
</context>
<context>
    <name>lumo::ScoresScreen</name>
    <message>
        <source>%1. nog leeg</source>
        <translation>%1. henüz boş</translation>
    </message>
    <message>
        <source>1 punt</source>
        <translation>1 puan</translation>
    </message>
    <message>
        <source>%1 punten</source>
        <translation>%1 puan</translation>
    </message>
    <message>
        <source>vriendje</source>
        <translation>arkadaş</translation>
    </message>
    <message>
        <source>Gebruikers :</source>
        <translation>Oyuncular :</translation>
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
        <translation>P = Puan</translation>
    </message>
    <message>
        <source>N = Niveau</source>
        <translation>S = Seviye</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>  %1  -  DE TOP 10.</source>
        <translation>  %1  -  İLK 10.</translation>
    </message>
    <message>
        <source>Jij staat op plaats %1.</source>
        <translation>%1. sıradasın.</translation>
    </message>
    <message>
        <source>Je staat niet in de top 10.</source>
        <translation>İlk 10&apos;da değilsin.</translation>
    </message>
    <message>
        <source>De top 10 is nog leeg.</source>
        <translation>İlk 10 henüz boş.</translation>
    </message>
    <message>
        <source>De andere plaatsen zijn nog leeg.</source>
        <translation>Diğer yerler henüz boş.</translation>
    </message>
    <message>
        <source>, dat ben jij.</source>
        <translation>, bu sensin.</translation>
    </message>
    <message>
        <source>, dat ben jij</source>
        <translation>, bu sensin</translation>
    </message>
</context>
<context>
    <name>lumo::SettingsPanel</name>
    <message>
        <source>Voorlezen kan niet op deze computer.</source>
        <translation>Bu bilgisayarda sesli okuma yapılamıyor.</translation>
    </message>
    <message>
        <source>aantal figuren ? </source>
        <translation>kaç resim ? </translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>kendiliğinden</translation>
    </message>
    <message>
        <source>tijd ?</source>
        <translation>süre ?</translation>
    </message>
    <message>
        <source>gewoon</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>meer tijd</source>
        <translation>daha çok süre</translation>
    </message>
    <message>
        <source>geen tijd</source>
        <translation>süresiz</translation>
    </message>
    <message>
        <source>voorlezen ?</source>
        <translation>sesli okuma ?</translation>
    </message>
    <message>
        <source>aan / uit</source>
        <translation>evet / hayır</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>sesli okuma</translation>
    </message>
    <message>
        <source>aantal oefeningen ? </source>
        <translation>kaç alıştırma ? </translation>
    </message>
    <message>
        <source>geluiden ?</source>
        <translation>sesler ?</translation>
    </message>
    <message>
        <source>taal ?</source>
        <translation>dil ?</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>dil</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
