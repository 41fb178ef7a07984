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
    <name>lumo::AdultsWindow</name>
    <message>
        <source>de geschiedenis kan niet worden gelezen</source>
        <translation>geçmiş okunamıyor</translation>
    </message>
    <message>
        <source>schrijven mislukt</source>
        <translation>yazılamadı</translation>
    </message>
    <message>
        <source>Rapport afdrukken</source>
        <translation>Raporu yazdır</translation>
    </message>
    <message>
        <source>: de klassenserver gaf niet op tijd antwoord.</source>
        <translation>: sınıf sunucusu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>: de tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>: Lumo&apos;nun tabloları sınıf sunucusunda yok.</translation>
    </message>
    <message>
        <source>: de klassenserver is niet te bereiken.</source>
        <translation>: sınıf sunucusuna ulaşılamıyor.</translation>
    </message>
    <message>
        <source>Verbonden met de klassenserver.</source>
        <translation>Sınıf sunucusuna bağlı.</translation>
    </message>
    <message>
        <source>De klassenserver is niet te bereiken.</source>
        <translation>Sınıf sunucusuna ulaşılamıyor.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.</source>
        <translation>Sınıf sunucusu Lumo&apos;yu içeri almıyor: parola yanlış.</translation>
    </message>
    <message>
        <source>De klassenserver kent de database van lumo.conf niet.</source>
        <translation>Sınıf sunucusu lumo.conf&apos;taki veritabanını tanımıyor.</translation>
    </message>
    <message>
        <source>De klassenserver laat Lumo niet doen wat nodig is (geen rechten).</source>
        <translation>Sınıf sunucusu Lumo&apos;nun gerekeni yapmasına izin vermiyor (yetki yok).</translation>
    </message>
    <message>
        <source>De tabellen van Lumo staan niet op de klassenserver.</source>
        <translation>Lumo&apos;nun tabloları sınıf sunucusunda yok.</translation>
    </message>
    <message>
        <source>De klassenserver antwoordde niet op tijd.</source>
        <translation>Sınıf sunucusu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver is mislukt.</source>
        <translation>Sınıf sunucusuna bağlantı kurulamadı.</translation>
    </message>
    <message>
        <source>Alle spelers</source>
        <translation>Tüm oyuncular</translation>
    </message>
    <message>
        <source>Verbinding testen</source>
        <translation>Bağlantıyı sına</translation>
    </message>
    <message>
        <source>Instellingen van dit kind</source>
        <translation>Bu çocuğun ayarları</translation>
    </message>
    <message>
        <source>vanzelf</source>
        <translation>kendiliğinden</translation>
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
        <source>Geluiden</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>Voorlezen</source>
        <translation>Sesli okuma</translation>
    </message>
    <message>
        <source>Figuren:</source>
        <translation>Resimler:</translation>
    </message>
    <message>
        <source>Tijd:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Oefeningen:</source>
        <translation>Alıştırmalar:</translation>
    </message>
    <message>
        <source>Taal:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Instellingen bewaren</source>
        <translation>Ayarları kaydet</translation>
    </message>
    <message>
        <source>Alle kinderen</source>
        <translation>Tüm çocuklar</translation>
    </message>
    <message>
        <source>Geschiedenis wissen</source>
        <translation>Geçmişi sil</translation>
    </message>
    <message>
        <source>Bewaren als CSV ...</source>
        <translation>CSV olarak kaydet ...</translation>
    </message>
    <message>
        <source>Rapport bewaren ...</source>
        <translation>Raporu kaydet ...</translation>
    </message>
    <message>
        <source>Rapport afdrukken ...</source>
        <translation>Raporu yazdır ...</translation>
    </message>
    <message>
        <source>Een ander kind laten spelen</source>
        <translation>Başka bir çocuk oynasın</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>De verbinding met de klassenserver wordt nagekeken ...</source>
        <translation>Sınıf sunucusuyla bağlantı denetleniyor ...</translation>
    </message>
    <message>
        <source>De verbinding wordt getest ...</source>
        <translation>Bağlantı sınanıyor ...</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Laatst gespeeld</source>
        <translation>Son oynama</translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Alıştırmalar</translation>
    </message>
    <message>
        <source>Helemaal juist (van de 100)</source>
        <translation>Tamamen doğru (100&apos;de)</translation>
    </message>
    <message>
        <source>Langste rij</source>
        <translation>En uzun sıra</translation>
    </message>
    <message>
        <source>niet gespeeld in 7 dagen</source>
        <translation>7 gündür oynamadı</translation>
    </message>
    <message>
        <source>gaat achteruit</source>
        <translation>geriliyor</translation>
    </message>
    <message>
        <source>Klas</source>
        <translation>Sınıf</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>De hele klas</source>
        <translation>Bütün sınıf</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>De lijst van de klas kon niet worden opgehaald</source>
        <translation>Sınıf listesi alınamadı</translation>
    </message>
    <message>
        <source>De lijst van de klas wordt opgehaald ...</source>
        <translation>Sınıf listesi alınıyor ...</translation>
    </message>
    <message>
        <source>De voortgang van </source>
        <translation>İlerleme: </translation>
    </message>
    <message>
        <source>Kies een kind in de lijst.</source>
        <translation>Listeden bir çocuk seçin.</translation>
    </message>
    <message>
        <source>De instellingen van </source>
        <translation>Kaydedilen ayarlar: </translation>
    </message>
    <message>
        <source> zijn bewaard. Ze gelden de volgende keer dat </source>
        <translation>. Bir dahaki başlangıçta geçerli olur: </translation>
    </message>
    <message>
        <source> begint.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>De instellingen konden niet worden bewaard.</source>
        <translation>Ayarlar kaydedilemedi.</translation>
    </message>
    <message>
        <source>Kies eerst een kind in de lijst.</source>
        <translation>Önce listeden bir çocuk seçin.</translation>
    </message>
    <message>
        <source>Op deze computer is niets van </source>
        <translation>Bu bilgisayarda kayıtlı bir şey yok: </translation>
    </message>
    <message>
        <source> bewaard.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Wilt u alles wissen wat Lumo van </source>
        <translation>Lumo&apos;nun sakladığı her şey silinsin mi: </translation>
    </message>
    <message>
        <source> bewaard heeft (</source>
        <translation> (</translation>
    </message>
    <message>
        <source>Het wissen is niet gelukt.</source>
        <translation>Silme başarısız oldu.</translation>
    </message>
    <message>
        <source>Bewaren als CSV</source>
        <translation>CSV olarak kaydet</translation>
    </message>
    <message>
        <source>Bezig met bewaren ...</source>
        <translation>Kaydediliyor ...</translation>
    </message>
    <message>
        <source>Bewaard in </source>
        <translation>Kaydedildiği yer: </translation>
    </message>
    <message>
        <source>, met alleen de oefeningen van deze computer.</source>
        <translation>, yalnızca bu bilgisayarın alıştırmalarıyla.</translation>
    </message>
    <message>
        <source>Het bestand kon niet worden bewaard:</source>
        <translation>Dosya kaydedilemedi:</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald. Het rapport heeft alleen de kinderen van deze computer.</source>
        <translation>Sınıfın alıştırmaları alınamadı. Raporda yalnızca bu bilgisayarın çocukları var.</translation>
    </message>
    <message>
        <source>De oefeningen van de klas konden niet worden opgehaald</source>
        <translation>Sınıfın alıştırmaları alınamadı</translation>
    </message>
    <message>
        <source>Er is nog geen kind om een rapport van te maken.</source>
        <translation>Henüz rapor yapılacak bir çocuk yok.</translation>
    </message>
    <message>
        <source>Het rapport is bewaard in </source>
        <translation>Raporun kaydedildiği yer: </translation>
    </message>
    <message>
        <source>Het rapport kon niet worden bewaard:</source>
        <translation>Rapor kaydedilemedi:</translation>
    </message>
    <message>
        <source>Rapport bewaren</source>
        <translation>Raporu kaydet</translation>
    </message>
    <message>
        <source>  LUMO  -  VOOR OUDERS EN LEERKRACHTEN.</source>
        <translation>  LUMO  -  ANNE-BABALAR VE ÖĞRETMENLER İÇİN.</translation>
    </message>
    <message>
        <source>De lijst van de klas is alleen te zien met de inlog van een leerkracht.</source>
        <translation>Sınıf listesi yalnızca öğretmen girişiyle görülebilir.</translation>
    </message>
    <message>
        <source>Taal van dit scherm:</source>
        <translation>Bu ekranın dili:</translation>
    </message>
</context>
<context>
    <name>lumo::ChildCharts</name>
    <message>
        <source>minder dan een minuut</source>
        <translation>bir dakikadan az</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>resimler</translation>
    </message>
    <message>
        <source>van de 100</source>
        <translation>100&apos;de</translation>
    </message>
    <message>
        <source>Laat zien:</source>
        <translation>Göster:</translation>
    </message>
    <message>
        <source>de laatste 8 weken</source>
        <translation>son 8 hafta</translation>
    </message>
    <message>
        <source>de laatste 6 maanden</source>
        <translation>son 6 ay</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>hepsi</translation>
    </message>
    <message>
        <source>Laat zien</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Langste rij en juiste plaatsen per dag</source>
        <translation>Günlük en uzun sıra ve doğru yerler</translation>
    </message>
    <message>
        <source>rij vanzelf</source>
        <translation>kendiliğinden sıra</translation>
    </message>
    <message>
        <source>juiste plaatsen (van de 100)</source>
        <translation>doğru yerler (100&apos;de)</translation>
    </message>
    <message>
        <source>langste rij helemaal juist</source>
        <translation>tamamen doğru en uzun sıra</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop je gespeeld hebt; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Her nokta oynadığın bir gündür; oynanmayan gün boş kalır ve her pazartesi bir çizgi yeni haftayı başlatır. Mavi: tamamen doğru olan en uzun sıra, resim sayısıyla (sol). Turuncu: 100&apos;de kaç resmin doğru yerde olduğu (sağ): 100 hepsi doğru demektir.</translation>
    </message>
    <message>
        <source>Elke stip is een dag waarop %1 gespeeld heeft; een dag zonder spelen blijft leeg, en een lijn begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren (links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles juist.</source>
        <translation>Her nokta, şu çocuğun oynadığı bir gündür: %1; oynanmayan gün boş kalır ve her pazartesi bir çizgi yeni haftayı başlatır. Mavi: tamamen doğru olan en uzun sıra, resim sayısıyla (sol). Turuncu: 100&apos;de kaç resmin doğru yerde olduğu (sağ): 100 hepsi doğru demektir.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat je met &quot;vanzelf&quot; speelde.</source>
        <translation> Mor kareler: &quot;kendiliğinden&quot; ile oynadığın günlerde Lumo&apos;nun sırayı ne kadar büyüttüğü.</translation>
    </message>
    <message>
        <source> Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij liet groeien op de dagen dat %1 met &quot;vanzelf&quot; speelde.</source>
        <translation> Mor kareler: %1 &quot;kendiliğinden&quot; ile oynadığı günlerde Lumo&apos;nun sırayı ne kadar büyüttüğü.</translation>
    </message>
    <message>
        <source>Minuten per dag</source>
        <translation>Günlük dakika</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heb je gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %1.</source>
        <translation>Her çubuk bir gündür: o gün kaç dakika oynadığın (5 dakikadan uzun bir ara sayılmaz). Çubuk yok: o gün oynanmadı. Toplam: %1.</translation>
    </message>
    <message>
        <source>Elke balk is een dag: zoveel minuten heeft %1 gespeeld (een pauze van meer dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %2.</source>
        <translation>Her çubuk bir gündür: %1 o gün kaç dakika oynadı (5 dakikadan uzun bir ara sayılmaz). Çubuk yok: o gün oynanmadı. Toplam: %2.</translation>
    </message>
    <message>
        <source>Deze week en vorige week</source>
        <translation>Bu hafta ve geçen hafta</translation>
    </message>
    <message>
        <source>vorige week</source>
        <translation>geçen hafta</translation>
    </message>
    <message>
        <source>deze week</source>
        <translation>bu hafta</translation>
    </message>
    <message>
        <source>ma</source>
        <translation>Pzt</translation>
    </message>
    <message>
        <source>di</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>wo</source>
        <translation>Çar</translation>
    </message>
    <message>
        <source>do</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>vr</source>
        <translation>Cum</translation>
    </message>
    <message>
        <source>za</source>
        <translation>Cmt</translation>
    </message>
    <message>
        <source>zo</source>
        <translation>Paz</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>alıştırmalar</translation>
    </message>
    <message>
        <source>Oefeningen per dag, deze week naast vorige week. Deze week: </source>
        <translation>Günlük alıştırmalar, bu hafta geçen haftanın yanında. Bu hafta: </translation>
    </message>
    <message>
        <source> in </source>
        <translation> / </translation>
    </message>
    <message>
        <source>. Vorige week: </source>
        <translation>. Geçen hafta: </translation>
    </message>
</context>
<context>
    <name>lumo::Counts</name>
    <message>
        <source>minuut</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>minuten</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>oefening</source>
        <translation>alıştırma</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <translation>alıştırma</translation>
    </message>
    <message>
        <source>figuur</source>
        <translation>resim</translation>
    </message>
    <message>
        <source>figuren</source>
        <translation>resim</translation>
    </message>
    <message>
        <source>uur</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>gün</translation>
    </message>
    <message>
        <source>dagen</source>
        <translation>gün</translation>
    </message>
    <message>
        <source>oefeningen</source>
        <comment>2-4</comment>
        <translation>alıştırma</translation>
    </message>
    <message>
        <source>minuten</source>
        <comment>2-4</comment>
        <translation>dakika</translation>
    </message>
    <message>
        <source>figuren</source>
        <comment>2-4</comment>
        <translation>resim</translation>
    </message>
    <message>
        <source>dagen</source>
        <comment>2-4</comment>
        <translation>gün</translation>
    </message>
    <message>
        <source>uur</source>
        <comment>2-4</comment>
        <translation>saat</translation>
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
    <message>
        <source>Lumo kan de instellingen van de school (lumo.conf) niet goed lezen.</source>
        <translation>Lumo okulun ayarlarını (lumo.conf) doğru okuyamıyor.</translation>
    </message>
    <message>
        <source>Het bestand met je oefeningen mag alleen gelezen worden.</source>
        <translation>Alıştırmalarının dosyası yalnızca okunabilir.</translation>
    </message>
    <message>
        <source>Wat je eerder deed, kun je nog wel bekijken.</source>
        <translation>Daha önce yaptıklarına yine de bakabilirsin.</translation>
    </message>
    <message>
        <source>Waar Lumo de oefeningen bewaart, staat een bestand van een ander programma.</source>
        <translation>Lumo&apos;nun alıştırmaları sakladığı yerde başka bir programın dosyası var.</translation>
    </message>
    <message>
        <source>Lumo laat dat bestand met rust.</source>
        <translation>Lumo o dosyaya dokunmuyor.</translation>
    </message>
    <message>
        <source>Je kunt gewoon spelen.</source>
        <translation>Yine de oynayabilirsin.</translation>
    </message>
    <message>
        <source>voorlezen</source>
        <translation>sesli okuma</translation>
    </message>
    <message>
        <source>De klassenserver is nog niet klaar voor Lumo.</source>
        <translation>Sınıf sunucusu henüz Lumo için hazır değil.</translation>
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
    <name>lumo::NameBox</name>
    <message>
        <source>Of klik op je naam:</source>
        <translation>Ya da adına tıkla:</translation>
    </message>
</context>
<context>
    <name>lumo::PinGate</name>
    <message>
        <source> minuten</source>
        <translation> dakika</translation>
    </message>
    <message>
        <source> seconde</source>
        <translation> saniye</translation>
    </message>
    <message>
        <source> seconden</source>
        <translation> saniye</translation>
    </message>
    <message>
        <source>De pincode is te vaak verkeerd getypt. Probeer het over </source>
        <translation>PIN çok kez yanlış yazıldı. Tekrar denemek için bekleyin: </translation>
    </message>
    <message>
        <source> opnieuw.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Pincode voor ouders en leerkrachten:</source>
        <translation>Anne-babalar ve öğretmenler için PIN:</translation>
    </message>
    <message>
        <source>De pincode klopt niet. Probeer het over </source>
        <translation>PIN yanlış. Tekrar denemek için bekleyin: </translation>
    </message>
    <message>
        <source>De pincode klopt niet.</source>
        <translation>PIN yanlış.</translation>
    </message>
    <message>
        <source>Kies een pincode van 4 tot 8 cijfers. Alleen wie de pincode kent, kan hier verder.</source>
        <translation>4 ile 8 rakamlı bir PIN seçin. Buradan yalnızca PIN&apos;i bilen devam edebilir.</translation>
    </message>
    <message>
        <source>Een pincode heeft 4 tot 8 cijfers, en niets anders.</source>
        <translation>PIN 4 ile 8 rakamdan oluşur, başka bir şey olmaz.</translation>
    </message>
    <message>
        <source>Typ dezelfde pincode nog een keer.</source>
        <translation>Aynı PIN&apos;i bir kez daha yazın.</translation>
    </message>
    <message>
        <source>De twee pincodes zijn niet gelijk. Er is geen pincode bewaard.</source>
        <translation>İki PIN aynı değil. PIN kaydedilmedi.</translation>
    </message>
    <message>
        <source>De pincode kon niet worden bewaard.</source>
        <translation>PIN kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressEntry</name>
    <message>
        <source>er is nog geen kind om een rapport van te maken</source>
        <translation>henüz rapor yapılacak bir çocuk yok</translation>
    </message>
</context>
<context>
    <name>lumo::ProgressWindow</name>
    <message>
        <source>  LUMO  -  VOORTGANG.</source>
        <translation>  LUMO  -  İLERLEME.</translation>
    </message>
    <message>
        <source>Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!</source>
        <translation>Henüz hiç alıştırma yapmadın. Başla&apos;ya bas ve dene!</translation>
    </message>
    <message>
        <source>Vandaag heb je </source>
        <translation>Bugün yaptığın: </translation>
    </message>
    <message>
        <source>Op </source>
        <translation>Şu gün: </translation>
    </message>
    <message>
        <source> heb je </source>
        <translation> — yaptığın: </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source> Nog geen rij helemaal juist, maar dat komt nog!</source>
        <translation> Henüz tamamen doğru bir sıra yok, ama olacak!</translation>
    </message>
    <message>
        <source> Je langste rij was </source>
        <translation> En uzun sıran: </translation>
    </message>
    <message>
        <source> Dat is langer dan de keer daarvoor. Goed zo!</source>
        <translation> Bu, bir önceki seferden daha uzun. Aferin!</translation>
    </message>
    <message>
        <source> Net zo lang als de keer daarvoor.</source>
        <translation> Bir önceki seferle aynı uzunlukta.</translation>
    </message>
    <message>
        <source> Blijf oefenen, dan gaat het steeds beter.</source>
        <translation> Alıştırma yapmaya devam et, gittikçe daha iyi olacak.</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Voor ouders en leerkrachten</source>
        <translation>Anne-babalar ve öğretmenler için</translation>
    </message>
    <message>
        <source>Alles is naar de school gestuurd.</source>
        <translation>Her şey okula gönderildi.</translation>
    </message>
    <message>
        <source>Nog niet naar de school gestuurd: </source>
        <translation>Henüz okula gönderilmedi: </translation>
    </message>
    <message>
        <source> oefening.</source>
        <translation> alıştırma.</translation>
    </message>
    <message>
        <source> oefeningen.</source>
        <translation> alıştırma.</translation>
    </message>
</context>
<context>
    <name>lumo::Report</name>
    <message>
        <source>Niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>&quot;kendiliğinden&quot; ile oynanmadı.</translation>
    </message>
    <message>
        <source>Lumo - rapport van </source>
        <translation>Lumo - rapor: </translation>
    </message>
    <message>
        <source>Periode: </source>
        <translation>Dönem: </translation>
    </message>
    <message>
        <source>Oefeningen</source>
        <translation>Alıştırmalar</translation>
    </message>
    <message>
        <source>Dagen gespeeld</source>
        <translation>Oynanan günler</translation>
    </message>
    <message>
        <source>Tijd gespeeld</source>
        <translation>Oynama süresi</translation>
    </message>
    <message>
        <source>Helemaal juist</source>
        <translation>Tamamen doğru</translation>
    </message>
    <message>
        <source> van de 100</source>
        <translation> (100&apos;de)</translation>
    </message>
    <message>
        <source>Langste rij helemaal juist</source>
        <translation>Tamamen doğru en uzun sıra</translation>
    </message>
    <message>
        <source>nog geen</source>
        <translation>henüz yok</translation>
    </message>
    <message>
        <source>De rij &quot;vanzelf&quot; per dag</source>
        <translation>Günlük &quot;kendiliğinden&quot; sıra</translation>
    </message>
    <message>
        <source>Met &quot;vanzelf&quot; kiest Lumo hoe lang de rij is: langer als het goed gaat, korter als het moeilijk is. Een stip is de langste rij van die dag; een dag zonder stip is niet met &quot;vanzelf&quot; gespeeld.</source>
        <translation>&quot;kendiliğinden&quot; ile Lumo sıranın uzunluğunu seçer: iyi giderse daha uzun, zorsa daha kısa. Bir nokta o günün en uzun sırasıdır; noktasız bir gün &quot;kendiliğinden&quot; ile oynanmamıştır.</translation>
    </message>
    <message>
        <source>Hoe ging het?</source>
        <translation>Nasıl geçti?</translation>
    </message>
    <message>
        <source>niet bekend</source>
        <translation>bilinmiyor</translation>
    </message>
    <message>
        <source>minder dan een minuut</source>
        <translation>bir dakikadan az</translation>
    </message>
    <message>
        <source>0 minuten</source>
        <translation>0 dakika</translation>
    </message>
    <message>
        <source>nog niet gespeeld</source>
        <translation>henüz oynanmadı</translation>
    </message>
    <message>
        <source> tot en met </source>
        <translation> - </translation>
    </message>
    <message>
        <source> heeft nog geen oefeningen gedaan.</source>
        <translation> henüz hiç alıştırma yapmadı.</translation>
    </message>
    <message>
        <source>Zodra er gespeeld is, staat hier hoe het ging.</source>
        <translation>Oynandıktan sonra burada nasıl geçtiği yazar.</translation>
    </message>
    <message>
        <source>Samen beginnen met een korte rij maakt het makkelijk.</source>
        <translation>Birlikte kısa bir sırayla başlamak işi kolaylaştırır.</translation>
    </message>
    <message>
        <source> heeft op </source>
        <translation> oynadı: </translation>
    </message>
    <message>
        <source> gedaan.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Van elke 100 oefeningen waren er </source>
        <translation>Her 100 alıştırmadan </translation>
    </message>
    <message>
        <source> helemaal juist</source>
        <translation> tanesi tamamen doğruydu</translation>
    </message>
    <message>
        <source>, en de langste rij helemaal juist had </source>
        <translation>, tamamen doğru en uzun sırada şu vardı: </translation>
    </message>
    <message>
        <source>; een hele rij juist komt nog.</source>
        <translation>; tamamen doğru bir sıra da gelecek.</translation>
    </message>
    <message>
        <source>Er is nog te weinig gespeeld om te zien of het beter gaat.</source>
        <translation>Daha iyiye gidip gitmediğini görmek için henüz çok az oynandı.</translation>
    </message>
    <message>
        <source>Het gaat beter dan in het begin.</source>
        <translation>Başlangıçtakinden daha iyi gidiyor.</translation>
    </message>
    <message>
        <source>Het gaat minder goed dan in het begin; een kortere rij of meer tijd kan helpen.</source>
        <translation>Başlangıçtakinden daha az iyi gidiyor; daha kısa bir sıra ya da daha çok süre yardımcı olabilir.</translation>
    </message>
    <message>
        <source>Het gaat ongeveer even goed als in het begin.</source>
        <translation>Başlangıçtaki kadar iyi gidiyor.</translation>
    </message>
    <message>
        <source>Lumo - rapport</source>
        <translation>Lumo - rapor</translation>
    </message>
    <message>
        <source>het rapport kon niet worden gemaakt</source>
        <translation>rapor hazırlanamadı</translation>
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
    <name>lumo::ScoreFile</name>
    <message>
        <source>De scores kunnen niet bewaard worden.</source>
        <translation>Puanlar kaydedilemiyor.</translation>
    </message>
    <message>
        <source>Zolang je speelt, staan ze wel in de top 10.</source>
        <translation>Oynadığın sürece yine de ilk 10&apos;da duruyorlar.</translation>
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
    <name>lumo::ServerCheck</name>
    <message>
        <source>De klassenserver %1 is klaar: deze computer kan zijn oefeningen sturen.</source>
        <translation>Sınıf sunucusu %1 hazır: bu bilgisayar alıştırmalarını gönderebilir.</translation>
    </message>
    <message>
        <source>Er staat geen klassenserver in lumo.conf: de geschiedenis blijft op deze computer.</source>
        <translation>lumo.conf&apos;ta sınıf sunucusu yok: geçmiş bu bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>Het adres van de klassenserver in lumo.conf is niet te gebruiken.</source>
        <translation>lumo.conf&apos;taki sınıf sunucusu adresi kullanılamıyor.</translation>
    </message>
    <message>
        <source>De klassenserver %1 is niet te bereiken. Kijk of de server aanstaat, en of de naam en de poort in lumo.conf kloppen.</source>
        <translation>Sınıf sunucusu %1 ulaşılamıyor. Sunucunun açık olduğunu ve lumo.conf&apos;taki ad ile bağlantı noktasının doğru olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo niet binnen: de gebruiker of het wachtwoord klopt niet. Het wachtwoord staat in ~/.pgpass (of het bestand van PGPASSFILE).</source>
        <translation>Sınıf sunucusu %1 Lumo&apos;yu içeri almıyor: kullanıcı ya da parola yanlış. Parola ~/.pgpass içinde (ya da PGPASSFILE dosyasında).</translation>
    </message>
    <message>
        <source>De database van %1 bestaat niet op de server.</source>
        <translation>%1 veritabanı sunucuda yok.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is verlopen of nog niet geldig. Kijk de datum en de klok van deze computer en van de server na.</source>
        <translation>Sınıf sunucusu %1 sertifikasının süresi dolmuş ya da henüz geçerli değil. Bu bilgisayarın ve sunucunun tarihini ve saatini denetleyin.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 is voor een andere naam gemaakt. Gebruik in lumo.conf de naam die in het certificaat staat.</source>
        <translation>Sınıf sunucusu %1 sertifikası başka bir ad için yapılmış. lumo.conf&apos;ta sertifikadaki adı kullanın.</translation>
    </message>
    <message>
        <source>Het certificaat van de klassenserver %1 wordt niet vertrouwd.</source>
        <translation>Sınıf sunucusu %1 sertifikasına güvenilmiyor.</translation>
    </message>
    <message>
        <source>Op de klassenserver %1 staan de tabellen van Lumo niet. Voer lumo --school-setup uit als beheerder van de server; tot dan bewaart elke computer zijn oefeningen zelf, en daarna worden ze vanzelf gestuurd.</source>
        <translation>Sınıf sunucusu %1 üzerinde Lumo&apos;nun tabloları yok. Sunucunun yöneticisi olarak lumo --school-setup çalıştırın; o zamana kadar her bilgisayar alıştırmalarını kendisi saklar, sonra kendiliğinden gönderilir.</translation>
    </message>
    <message>
        <source>De klassenserver %1 laat Lumo binnen, maar Lumo mag er geen oefeningen bewaren. Voer lumo --school-setup uit als beheerder van de server.</source>
        <translation>Sınıf sunucusu %1 Lumo&apos;yu içeri alıyor, ama Lumo orada alıştırma saklayamıyor. Sunucunun yöneticisi olarak lumo --school-setup çalıştırın.</translation>
    </message>
    <message>
        <source>De klassenserver %1 gaf binnen %2 seconden geen antwoord: hij is te druk, of iets anders houdt de tabellen van Lumo vast.</source>
        <translation>Sınıf sunucusu %1, %2 saniye içinde yanıt vermedi: çok meşgul ya da başka bir şey Lumo&apos;nun tablolarını tutuyor.</translation>
    </message>
    <message>
        <source>De klassenserver %1 weigert.</source>
        <translation>Sınıf sunucusu %1 reddediyor.</translation>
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
