<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>Calculator</name>
    <message>
        <source>Montant</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Point décimal</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Effacer l&apos;entrée</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Diviser</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Moins</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Égal</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Pour cent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Calculatrice</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>L&apos;impression a échoué : l&apos;imprimante « %1 » n&apos;a pas pu imprimer la liste des montants.</source>
        <translation>Der Druck ist fehlgeschlagen: Der Drucker „%1“ konnte die Liste der Beträge nicht drucken.</translation>
    </message>
    <message>
        <source>La commande «&#xa0;%1&#xa0;» n’est pas disponible&#xa0;: son module n’a pas pu être chargé.
%2</source>
        <translation>Der Befehl „%1“ ist nicht verfügbar: Sein Modul konnte nicht geladen werden.
%2</translation>
    </message>
    <message>
        <source>Aucun taux n’a été changé.</source>
        <translation>Es wurde kein Kurs geändert.</translation>
    </message>
    <message>
        <source>Mettre à jour les taux</source>
        <translation>Kurse aktualisieren</translation>
    </message>
    <message>
        <source>Importer des taux</source>
        <translation>Kurse importieren</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» ne peut pas être joint&#xa0;: vérifiez la connexion au réseau.</source>
        <translation>Der Kursserver „%1“ ist nicht erreichbar: Bitte überprüfen Sie die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a répondu par l’erreur %2.</source>
        <translation>Der Kursserver „%1“ hat mit dem Fehler %2 geantwortet.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas répondu dans les %2 secondes.</source>
        <translation>Der Kursserver „%1“ hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» renvoie vers une adresse non sécurisée («&#xa0;%2&#xa0;»), qui a été refusée.</source>
        <translation>Der Kursserver „%1“ leitet auf eine unsichere Adresse („%2“) um, die abgelehnt wurde.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au serveur des taux «&#xa0;%1&#xa0;» a échoué&#xa0;: %2.</source>
        <translation>Die sichere Verbindung zum Kursserver „%1“ ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>Les taux n’ont pas pu être obtenus de «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Die Kurse konnten nicht von „%1“ abgerufen werden: %2.</translation>
    </message>
    <message>
        <source>Ce document n’est pas un document de taux de la BCE (XML ou CSV).</source>
        <translation>Dieses Dokument ist kein Kursdokument der EZB (XML oder CSV).</translation>
    </message>
    <message>
        <source>Le document ne contient aucun taux.</source>
        <translation>Das Dokument enthält keinen Kurs.</translation>
    </message>
    <message>
        <source>Le document contient un taux inutilisable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être un nombre positif et fini.</source>
        <translation>Das Dokument enthält einen unbrauchbaren Kurs („%1“): Ein Kurs muss eine positive, endliche Zahl sein.</translation>
    </message>
    <message>
        <source>L’adresse des taux «&#xa0;%1&#xa0;» (VARNOTEL_RATES_URL) n’est pas une adresse http ou https.</source>
        <translation>Die Kursadresse „%1“ (VARNOTEL_RATES_URL) ist keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Aucune devise du tableau ne figure parmi les taux BCE du %1&#xa0;: rien n’a été changé.</source>
        <translation>Keine Währung der Tabelle ist unter den EZB-Kursen vom %1: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Taux BCE du %1 enregistrés.</source>
        <translation>EZB-Kurse vom %1 gespeichert.</translation>
    </message>
    <message>
        <source>Devises qui gardent leur taux&#xa0;: %1.</source>
        <translation>Währungen, die ihren Kurs behalten: %1.</translation>
    </message>
    <message>
        <source>La date des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Das Datum der Kurse konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>EZB-Kurse vom %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: ce n’est pas le module attendu</source>
        <translation>%1: nicht das erwartete Modul</translation>
    </message>
    <message>
        <source>Le document est trop grand pour être un document de taux (plus de 16 Mio, de 10&#xa0;000 jours ou de 256 devises par jour).</source>
        <translation>Das Dokument ist zu groß für ein Kursdokument (mehr als 16 MiB, 10.000 Tage oder 256 Währungen pro Tag).</translation>
    </message>
    <message>
        <source>Le document est daté du %1&#xa0;: les taux de la BCE commencent le 04/01/1999 et ne peuvent pas être datés d’après demain.</source>
        <translation>Das Dokument ist vom %1 datiert: Die Kurse der EZB beginnen am 04.01.1999 und können nicht nach morgen datiert sein.</translation>
    </message>
    <message>
        <source>Le document contient un taux invraisemblable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être compris entre 0,000001 et 1&#xa0;000&#xa0;000&#xa0;000 unités pour un euro.</source>
        <translation>Das Dokument enthält einen unplausiblen Kurs („%1“): Ein Kurs muss zwischen 0,000001 und 1.000.000.000 Einheiten je Euro liegen.</translation>
    </message>
    <message>
        <source>Le document donne deux fois le taux de «&#xa0;%1&#xa0;» le même jour.</source>
        <translation>Das Dokument nennt den Kurs von „%1“ zweimal am selben Tag.</translation>
    </message>
    <message>
        <source>Jours illisibles ou invraisemblables laissés de côté&#xa0;: %1.</source>
        <translation>Ausgelassene unlesbare oder unplausible Tage: %1.</translation>
    </message>
    <message>
        <source>L’historique des taux n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Der Kursverlauf konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Taux changés&#xa0;:</source>
        <translation>Geänderte Kurse:</translation>
    </message>
    <message>
        <source>Taux inchangés&#xa0;: %1.</source>
        <translation>Unveränderte Kurse: %1.</translation>
    </message>
    <message>
        <source>Taux fixes de conversion en euro&#xa0;: %1.</source>
        <translation>Feste Euro-Umrechnungskurse: %1.</translation>
    </message>
    <message>
        <source>Devises absentes de ce document, qui gardent leur dernier taux BCE&#xa0;: %1.</source>
        <translation>Währungen, die in diesem Dokument fehlen und ihren letzten EZB-Kurs behalten: %1.</translation>
    </message>
    <message>
        <source>Ces taux sont du %1, plus anciens que des taux du %2 du tableau.
Remplacer les taux plus récents par ces taux plus anciens&#xa0;?</source>
        <translation>Diese Kurse sind vom %1 und damit älter als die Kurse vom %2 in der Tabelle.
Die neueren Kurse durch diese älteren ersetzen?</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <comment>the origin of one rate</comment>
        <translation>EZB-Kurs vom %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des documents suivants</source>
        <translation>EZB-Kurs vom %1, fehlt in späteren Dokumenten</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Fester Euro-Umrechnungskurs seit dem %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Eingegebener Kurs</translation>
    </message>
    <message>
        <source>Ce fichier zip est endommagé ou incomplet.</source>
        <translation>Diese ZIP-Datei ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plus de 8 fichiers&#xa0;: ce n’est pas un fichier de taux de la BCE.</source>
        <translation>Diese ZIP-Datei enthält mehr als 8 Dateien: Es handelt sich nicht um eine Kursdatei der EZB.</translation>
    </message>
    <message>
        <source>Le document de ce fichier zip dépasse 16 Mio une fois décompressé.</source>
        <translation>Das Dokument in dieser ZIP-Datei ist entpackt größer als 16 MiB.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient un chemin dangereux («&#xa0;..&#xa0;» ou un chemin absolu).</source>
        <translation>Diese ZIP-Datei enthält einen gefährlichen Pfad („..“ oder einen absoluten Pfad).</translation>
    </message>
    <message>
        <source>Ce fichier zip est protégé par un mot de passe.</source>
        <translation>Diese ZIP-Datei ist durch ein Passwort geschützt.</translation>
    </message>
    <message>
        <source>Ce fichier zip ne contient aucun document de taux (CSV ou XML).</source>
        <translation>Diese ZIP-Datei enthält kein Kursdokument (CSV oder XML).</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plusieurs documents (CSV ou XML) au lieu d’un seul.</source>
        <translation>Diese ZIP-Datei enthält mehrere Dokumente (CSV oder XML) statt nur eines.</translation>
    </message>
    <message>
        <source>Taux de la BCE (*.xml *.csv *.zip);;Tous les fichiers (*)</source>
        <translation>EZB-Kurse (*.xml *.csv *.zip);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>L’historique des taux est vide ou illisible.</source>
        <translation>Der Kursverlauf ist leer oder unlesbar.</translation>
    </message>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Kurse eines anderen Tages</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas envoyé l’en-tête de sa réponse dans les %2 secondes&#xa0;: la mise à jour a été abandonnée.</source>
        <translation>Der Kursserver „%1“ hat die Kopfzeilen seiner Antwort nicht innerhalb von %2 Sekunden gesendet: Die Aktualisierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a envoyé une réponse compressée («&#xa0;%2&#xa0;») alors qu’une réponse non compressée était demandée&#xa0;: elle n’a pas été lue.</source>
        <translation>Der Kursserver „%1“ hat eine komprimierte Antwort („%2“) gesendet, obwohl eine unkomprimierte angefordert war: Die Antwort wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a coupé la connexion avant la fin du document (%2 octets reçus sur les %3 annoncés).</source>
        <translation>Der Kursserver „%1“ hat die Verbindung vor dem Ende des Dokuments getrennt (%2 von %3 angekündigten Bytes empfangen).</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Aucune devise</source>
        <translation>Keine Währung</translation>
    </message>
    <message>
        <source>incalculable</source>
        <translation>nicht berechenbar</translation>
    </message>
    <message>
        <source>Copier le montant</source>
        <translation>Betrag kopieren</translation>
    </message>
    <message>
        <source>Coller un montant</source>
        <translation>Betrag einfügen</translation>
    </message>
    <message>
        <source>Imprimer les montants</source>
        <translation>Beträge drucken</translation>
    </message>
    <message>
        <source>Ouvrir la calculatrice du système</source>
        <translation>Taschenrechner des Systems öffnen</translation>
    </message>
    <message>
        <source>Mettre à jour automatiquement</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Attendu&#xa0;: les taux du jour de la BCE (eurofxref-daily.xml), l’un de ses fichiers CSV (eurofxref.csv, eurofxref-hist.csv) ou une archive zip qui en contient un.</source>
        <translation>Erwartet wird: die Tageskurse der EZB (eurofxref-daily.xml), eine ihrer CSV-Dateien (eurofxref.csv, eurofxref-hist.csv) oder ein ZIP-Archiv, das eine davon enthält.</translation>
    </message>
    <message>
        <source>Historique de %1</source>
        <translation>%1-Kursverlauf</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Kursverlauf</translation>
    </message>
    <message>
        <source>L’impression a échoué&#xa0;: l’imprimante «&#xa0;%1&#xa0;» n’a pas pu imprimer le graphique.</source>
        <translation>Drucken fehlgeschlagen: Der Drucker „%1“ konnte das Diagramm nicht drucken.</translation>
    </message>
    <message>
        <source>Parités fixes avec l’euro&#xa0;: %1.</source>
        <translation>Feste Paritäten zum Euro: %1.</translation>
    </message>
    <message>
        <source>Sa ligne %1 n’a pas autant de champs que son en-tête.</source>
        <translation>Seine Zeile %1 hat nicht so viele Felder wie seine Kopfzeile.</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne commence pas par une date.</source>
        <translation>Seine Zeile %1 beginnt nicht mit einem Datum.</translation>
    </message>
    <message>
        <source>Sa ligne %1 est datée du %2, hors des jours de la BCE (du 04/01/1999 à demain).</source>
        <translation>Seine Zeile %1 ist vom %2 datiert, außerhalb der Tage der EZB (vom 04.01.1999 bis morgen).</translation>
    </message>
    <message>
        <source>Sa ligne %1 contient un taux inutilisable («&#xa0;%2&#xa0;»).</source>
        <translation>Seine Zeile %1 enthält einen unbrauchbaren Kurs („%2“).</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne donne aucun taux.</source>
        <translation>Seine Zeile %1 enthält keinen Kurs.</translation>
    </message>
    <message>
        <source>Il ne peut pas être ouvert&#xa0;: %1.</source>
        <translation>Er kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>Il dépasse 16 Mio ou 256 devises.</source>
        <translation>Er ist größer als 16 MiB oder 256 Währungen.</translation>
    </message>
    <message>
        <source>Sa première ligne n’est pas l’en-tête «&#xa0;Date,USD,JPY,…&#xa0;» d’un historique de la BCE.</source>
        <translation>Seine erste Zeile ist nicht die Kopfzeile „Date,USD,JPY,…“ eines Kursverlaufs der EZB.</translation>
    </message>
    <message>
        <source>Son en-tête nomme deux fois la devise «&#xa0;%1&#xa0;».</source>
        <translation>Seine Kopfzeile nennt die Währung „%1“ zweimal.</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: il a été laissé tel quel, sans les jours de ce document. %2</source>
        <translation>Der Kursverlauf „%1“ konnte nicht gelesen werden: Er wurde unverändert gelassen, ohne die Tage dieses Dokuments. %2</translation>
    </message>
    <message>
        <source>il dépasse 64 Kio</source>
        <translation>größer als 64 KiB</translation>
    </message>
    <message>
        <source>il contient un octet nul, ce n’est pas un texte</source>
        <translation>enthält ein Null-Byte, also keinen Text</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: ce fichier ne peut pas être lu (%2), et le récrire perdrait ce qu’il contient. Corrigez-le ou supprimez-le dans un éditeur de texte.</source>
        <translation>Die Optionen konnten nicht in „%1“ gespeichert werden: Die Datei kann nicht gelesen werden (%2), und sie neu zu schreiben würde verlieren, was sie enthält. Korrigieren oder löschen Sie sie in einem Texteditor.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Die Optionen konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>&amp;Historique de %1…</source>
        <translation>%1-Kurs&amp;verlauf …</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez une devise pour en ajouter une autre.</source>
        <translation>Alle 19 Währungszeilen sind belegt: Löschen Sie eine Währung, um eine andere hinzuzufügen.</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>C&amp;oller</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Ca&amp;lculatrice</source>
        <translation>&amp;Taschenrechner</translation>
    </message>
    <message>
        <source>&amp;Modifier la devise…</source>
        <translation>&amp;Währung bearbeiten …</translation>
    </message>
    <message>
        <source>Mettre à jour les &amp;taux</source>
        <translation>Kurse &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Impo&amp;rter des taux…</source>
        <translation>Kurse &amp;importieren …</translation>
    </message>
    <message>
        <source>Taux d’une autre &amp;date…</source>
        <translation>Kurse eines anderen Ta&amp;ges …</translation>
    </message>
    <message>
        <source>Mettre à jour a&amp;utomatiquement</source>
        <translation>A&amp;utomatisch aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation>Übe&amp;r Varnotel</translation>
    </message>
    <message>
        <source>La provenance des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Die Herkunft der Kurse konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Währung auswählen</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez-en une, ou choisissez la devise sur une ligne occupée pour la remplacer.</source>
        <translation>Alle 19 Währungszeilen sind belegt: Löschen Sie eine, oder wählen Sie die Währung auf einer belegten Zeile, um diese zu ersetzen.</translation>
    </message>
    <message>
        <source>Choi&amp;sir une devise…</source>
        <translation>Währung au&amp;swählen …</translation>
    </message>
    <message>
        <source>il est bien trop grand pour un tel fichier</source>
        <translation>Die Datei ist für ihre Art viel zu groß</translation>
    </message>
    <message>
        <source>son contenu n’est pas celui d’un tel fichier</source>
        <translation>Der Inhalt entspricht nicht dieser Art von Datei</translation>
    </message>
    <message>
        <source>il ne se lit plus à partir de sa ligne %1</source>
        <translation>Die Datei ist ab Zeile %1 nicht mehr lesbar</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Die Währungsdatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la date des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Die Datei mit dem Datum der Kurse „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la provenance des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Die Datei mit der Herkunft der Kurse „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Der Kursverlauf „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Le fichier des options «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Die Optionsdatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>⚠ fichiers illisibles</source>
        <translation>⚠ Dateien unlesbar</translation>
    </message>
    <message>
        <source>⚠ fichier illisible</source>
        <translation>⚠ Datei unlesbar</translation>
    </message>
    <message>
        <source>Re&amp;venir aux taux enregistrés</source>
        <translation>&amp;Zurück zu den gespeicherten Kursen</translation>
    </message>
    <message>
        <source>Le fichier des drapeaux des lignes «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Die Datei der Zeilenflaggen „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et l’UMOA</source>
        <translation>Feste Parität zum Euro, festgelegt durch das Abkommen über die währungspolitische Zusammenarbeit zwischen Frankreich und der UMOA</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et la CEMAC</source>
        <translation>Feste Parität zum Euro, festgelegt durch das Abkommen über die währungspolitische Zusammenarbeit zwischen Frankreich und der CEMAC</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et les Comores</source>
        <translation>Feste Parität zum Euro, festgelegt durch das Abkommen über die währungspolitische Zusammenarbeit zwischen Frankreich und den Komoren</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération de change entre le Portugal et le Cap-Vert</source>
        <translation>Feste Parität zum Euro, festgelegt durch das Abkommen über die Zusammenarbeit in Wechselkursfragen zwischen Portugal und Kap Verde</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’État français</source>
        <translation>Feste Parität zum Euro, festgelegt durch den französischen Staat</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par la loi sur la Banque centrale de Bosnie-Herzégovine</source>
        <translation>Feste Parität zum Euro, festgelegt durch das Gesetz über die Zentralbank von Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération économique entre le Portugal et Sao Tomé-et-Principe</source>
        <translation>Feste Parität zum Euro, festgelegt durch das Abkommen über wirtschaftliche Zusammenarbeit zwischen Portugal und São Tomé und Príncipe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Utilisation : varnotel [DOSSIER/]
Calculatrice de conversion entre l’euro et les devises de votre choix.

Les devises sont enregistrées dans le fichier varnotel.cnf du dossier courant.
Un texte sur la ligne de commande est placé tel quel devant ce nom :
« varnotel ~/devises/ » utilise le fichier ~/devises/varnotel.cnf.

  --help     affiche cette aide et quitte
  --version  affiche la version et quitte
</source>
        <translation>Aufruf: varnotel [ORDNER/]
Rechner zum Umrechnen zwischen dem Euro und den Währungen Ihrer Wahl.

Die Währungen werden in der Datei varnotel.cnf des aktuellen Ordners gespeichert.
Ein Text auf der Befehlszeile wird unverändert vor diesen Namen gesetzt:
„varnotel ~/Währungen/“ verwendet die Datei ~/Währungen/varnotel.cnf.

  --help     zeigt diese Hilfe an und beendet das Programm
  --version  zeigt die Version an und beendet das Programm
</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>permission refusée</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>le dossier n’existe pas</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>un élément du chemin n’est pas un dossier</source>
        <translation>Ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>le fichier est un dossier</source>
        <translation>Die Datei ist ein Ordner</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>trop de liens symboliques dans le chemin</source>
        <translation>zu viele symbolische Verknüpfungen im Pfad</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>erreur d’entrée-sortie sur le disque</source>
        <translation>Ein-/Ausgabefehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>fichier ou disque occupé</source>
        <translation>Datei oder Datenträger belegt</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>Nombre de décimales</source>
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Suppr.</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les devises dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Die Währungen konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire (périphérique, tube nommé ou socket)</source>
        <translation>Es ist keine reguläre Datei (ein Gerät, eine benannte Pipe oder ein Socket)</translation>
    </message>
    <message>
        <source>Le taux «&#xa0;%1&#xa0;» dépasse les limites d’un nombre et ne pourrait pas être relu&#xa0;: rien n’a été enregistré.</source>
        <translation>Der Kurs „%1“ überschreitet den Zahlenbereich und könnte nicht wieder gelesen werden: Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps rempli les 19 lignes de devises&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Ein anderes Programm hat inzwischen alle 19 Währungszeilen belegt: Es wurde nichts gespeichert. Die Währungen werden neu aus der Datei gelesen.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps modifié ou supprimé cette devise&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Ein anderes Programm hat diese Währung inzwischen geändert oder gelöscht: Es wurde nichts gespeichert. Die Währungen werden neu aus der Datei gelesen.</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut plus être lu à partir de sa ligne %2. Le programme garde tel quel ce qui suit, et la modification ne peut pas y être placée sans le changer&#xa0;: rien n’a été enregistré. Corrigez ou supprimez cette ligne dans un éditeur de texte.</source>
        <translation>Die Währungsdatei „%1“ ist ab ihrer Zeile %2 nicht mehr lesbar. Das Programm lässt den folgenden Teil unverändert, und die Änderung lässt sich dort nicht einfügen, ohne ihn zu verändern: Es wurde nichts gespeichert. Korrigieren oder löschen Sie diese Zeile in einem Texteditor.</translation>
    </message>
    <message>
        <source>Un autre programme a enregistré le fichier des devises «&#xa0;%1&#xa0;» pendant chacune des tentatives d’enregistrement&#xa0;: rien n’a été enregistré. Réessayez une fois cet autre programme fermé.</source>
        <translation>Ein anderes Programm hat die Währungsdatei „%1“ bei jedem Speicherversuch ebenfalls gespeichert: Es wurde nichts gespeichert. Versuchen Sie es erneut, sobald das andere Programm geschlossen ist.</translation>
    </message>
    <message>
        <source>Taux : unités pour un euro</source>
        <translation>Kurs: Einheiten je Euro</translation>
    </message>
    <message>
        <source>Nom de la devise, 4 caractères au plus</source>
        <translation>Name der Währung, höchstens 4 Zeichen</translation>
    </message>
    <message>
        <source>Le drapeau de «&#xa0;%1&#xa0;» n’a pas pu être enregistré dans «&#xa0;%2&#xa0;»&#xa0;: %3.</source>
        <translation>Die Flagge von „%1“ konnte nicht in „%2“ gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>Le taux&#xa0;: combien d’unités de la devise valent un euro (1,1415 pour le dollar)</source>
        <translation>Der Kurs: wie viele Einheiten der Währung ein Euro wert ist (1,1415 für den Dollar)</translation>
    </message>
    <message>
        <source>Le nom de la devise, de 4 caractères au plus, son code par exemple (USD)</source>
        <translation>Der Name der Währung, höchstens 4 Zeichen, zum Beispiel ihr Code (USD)</translation>
    </message>
    <message>
        <source>Le nombre de décimales des montants convertis dans cette devise</source>
        <translation>Die Zahl der Dezimalstellen der in diese Währung umgerechneten Beträge</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>« %1 » ne peut pas être lu.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>La lecture de « %1 » a échoué.</source>
        <translation>Das Lesen von „%1“ ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>HOME n’est pas défini : nommez le dossier du tableau avec --settings DOSSIER/.</source>
        <translation>HOME ist nicht gesetzt: Geben Sie den Ordner der Tabelle mit --settings ORDNER/ an.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>EZB-Kurs vom %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des publications suivantes</source>
        <translation>EZB-Kurs vom %1, fehlt in späteren Veröffentlichungen</translation>
    </message>
    <message>
        <source>Moyenne des taux BCE de %1</source>
        <translation>Durchschnitt der EZB-Kurse von %1</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Fester Euro-Umrechnungskurs seit dem %1</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro depuis le %1</source>
        <translation>Feste Parität zum Euro seit dem %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Eingegebener Kurs</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant.</source>
        <translation>„%1“ ist kein Betrag.</translation>
    </message>
    <message>
        <source>Le montant « %1 » dépasse les nombres que le programme peut calculer.</source>
        <translation>Der Betrag „%1“ übersteigt die Zahlen, die das Programm berechnen kann.</translation>
    </message>
    <message>
        <source>Devise inconnue : « %1 » n’est ni une ligne du tableau, ni une devise de la BCE, ni une ancienne devise de l’euro.</source>
        <translation>Unbekannte Währung: „%1“ ist weder eine Zeile der Tabelle noch eine Währung der EZB noch eine frühere Währung des Euro.</translation>
    </message>
    <message>
        <source>Pas de taux BCE le %1 : l’historique n’a pas de publication de ce jour.</source>
        <translation>Keine EZB-Kurse am %1: Der Verlauf enthält keine Veröffentlichung dieses Tages.</translation>
    </message>
    <message>
        <source>Pas de taux BCE de %1 le %2.</source>
        <translation>Kein EZB-Kurs für %1 am %2.</translation>
    </message>
    <message>
        <source>%1 omise : pas de taux BCE de cette devise le %2.</source>
        <translation>%1 ausgelassen: kein EZB-Kurs dieser Währung am %2.</translation>
    </message>
    <message>
        <source>ligne trop longue, plus de %1 octets</source>
        <translation>Zeile zu lang, mehr als %1 Byte</translation>
    </message>
    <message>
        <source>il faut une date, un montant, une devise et, si l’on veut, une devise cible</source>
        <translation>nötig sind ein Datum, ein Betrag, eine Währung und auf Wunsch eine Zielwährung</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ ou JJ/MM/AAAA</source>
        <translation>„%1“ ist kein Datum JJJJ-MM-TT oder TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant</source>
        <translation>„%1“ ist kein Betrag</translation>
    </message>
    <message>
        <source>le montant « %1 » dépasse les nombres que le programme peut calculer</source>
        <translation>der Betrag „%1“ übersteigt die Zahlen, die das Programm berechnen kann</translation>
    </message>
    <message>
        <source>devise inconnue : « %1 »</source>
        <translation>unbekannte Währung: „%1“</translation>
    </message>
    <message>
        <source>« %1 » est avant les premiers taux de la BCE, le 04/01/1999</source>
        <translation>„%1“ liegt vor den ersten Kursen der EZB vom 04.01.1999</translation>
    </message>
    <message>
        <source>l’historique n’a pas les taux BCE que la règle prend pour le « %1 »</source>
        <translation>der Verlauf enthält nicht die EZB-Kurse, die die Regel für den „%1“ verwendet</translation>
    </message>
    <message>
        <source>la période « %1 » n’est pas finie : ses taux ne sont pas tous publiés</source>
        <translation>der Zeitraum „%1“ ist nicht abgeschlossen: Seine Kurse sind nicht alle veröffentlicht</translation>
    </message>
    <message>
        <source>pas de taux BCE de « %1 » aux jours que la règle prend</source>
        <translation>kein EZB-Kurs für „%1“ an den Tagen, die die Regel verwendet</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>option inconnue : « %1 »</source>
        <translation>unbekannte Option: „%1“</translation>
    </message>
    <message>
        <source>l’option « %1 » demande une valeur</source>
        <translation>die Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ</source>
        <translation>„%1“ ist kein Datum JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>règle inconnue : « %1 » (on-or-before, preceding, same-day, month-average, year-average)</source>
        <translation>unbekannte Regel: „%1“ (on-or-before, preceding, same-day, month-average, year-average)</translation>
    </message>
    <message>
        <source>format inconnu : « %1 » (text ou csv)</source>
        <translation>unbekanntes Format: „%1“ (text oder csv)</translation>
    </message>
    <message>
        <source>il faut un montant et une devise</source>
        <translation>nötig sind ein Betrag und eine Währung</translation>
    </message>
    <message>
        <source>« %1 » : avec --file, les montants viennent du fichier</source>
        <translation>„%1“: Mit --file kommen die Beträge aus der Datei</translation>
    </message>
    <message>
        <source>--date ne va pas avec --file : chaque ligne du fichier a sa date</source>
        <translation>--date passt nicht zu --file: Jede Zeile der Datei hat ihr Datum</translation>
    </message>
    <message>
        <source>--rule ne va qu’avec --file</source>
        <translation>--rule passt nur zu --file</translation>
    </message>
    <message>
        <source>Utilisation : varnotel-convert [OPTION]... MONTANT DEVISE [DEVISE]...
         ou : varnotel-convert [OPTION]... --file FICHIER
Convertit un montant avec les taux de Varnotel : le tableau de l’utilisateur, les taux fixes
des anciennes devises de l’euro, les parités fixes avec l’euro et l’historique des taux de la
BCE. Rien n’est écrit.

Sans autre devise, le montant est donné en euros et dans chaque devise du tableau ;
chaque ligne dit le taux, son jour et son origine.

  --settings DOSSIER/  le tableau DOSSIER/varnotel.cnf (sinon celui de varnotel-launch)
  --date AAAA-MM-JJ    les taux BCE de ce jour, tirés de l’historique
  --format=csv         une ligne d’en-tête, des dates ISO et le point décimal
  --file FICHIER       des lignes date, montant, devise[, devise cible] (sinon l’euro),
                       séparées par « , » ou, comme un tableur français, par « ; »
  --rule RÈGLE         les taux d’une ligne de fichier : on-or-before (la dernière
                       publication jusqu’à la date, par défaut), preceding (le jour ouvré
                       de la BCE avant la date), same-day, month-average, year-average
  --help               affiche cette aide et quitte
  --version            affiche la version et quitte

Code de sortie : 0 si tout est converti, 1 pour une devise inconnue, un jour sans taux ou une
ligne de fichier non convertie, 2 pour une erreur d’utilisation.
</source>
        <translation>Aufruf: varnotel-convert [OPTION]... BETRAG WÄHRUNG [WÄHRUNG]...
  oder: varnotel-convert [OPTION]... --file DATEI
Rechnet einen Betrag mit den Kursen von Varnotel um: der Tabelle des Benutzers, den festen
Kursen der früheren Währungen des Euro, den festen Paritäten zum Euro und dem Verlauf der
EZB-Kurse. Es wird nichts geschrieben.

Ohne weitere Währung wird der Betrag in Euro und in jeder Währung der Tabelle angegeben;
jede Zeile nennt den Kurs, seinen Tag und seine Herkunft.

  --settings ORDNER/   die Tabelle ORDNER/varnotel.cnf (sonst die von varnotel-launch)
  --date JJJJ-MM-TT    die EZB-Kurse dieses Tages, aus dem Verlauf
  --format=csv         eine Kopfzeile, ISO-Daten und der Dezimalpunkt
  --file DATEI         Zeilen mit Datum, Betrag, Währung[, Zielwährung] (sonst der Euro),
                       getrennt durch „,“ oder, wie eine französische Tabellenkalkulation,
                       durch „;“
  --rule REGEL         die Kurse einer Zeile der Datei: on-or-before (die letzte
                       Veröffentlichung bis zum Datum, Vorgabe), preceding (der Arbeitstag
                       der EZB vor dem Datum), same-day, month-average, year-average
  --help               zeigt diese Hilfe an und beendet das Programm
  --version            zeigt die Version an und beendet das Programm

Rückgabewert: 0, wenn alles umgerechnet ist, 1 bei einer unbekannten Währung, einem Tag ohne
Kurse oder einer nicht umgerechneten Zeile der Datei, 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>Pour l’aide : varnotel-convert --help</source>
        <translation>Hilfe: varnotel-convert --help</translation>
    </message>
    <message>
        <source>utilisation : varnotel-search-provider [--settings DOSSIER/] [--idle-seconds N]</source>
        <translation>Aufruf: varnotel-search-provider [--settings ORDNER/] [--idle-seconds N]</translation>
    </message>
    <message>
        <source>pas de bus de session</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>les objets de la recherche n’ont pas pu être inscrits sur le bus</source>
        <translation>die Objekte der Suche konnten nicht am Bus registriert werden</translation>
    </message>
    <message>
        <source>un autre programme tient déjà le nom sur le bus</source>
        <translation>ein anderes Programm hat den Namen auf dem Bus bereits belegt</translation>
    </message>
</context>
<context>
    <name>Flags</name>
    <message>
        <source>Andorre</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Autriche</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Serbie-et-Monténégro</source>
        <translation>Serbien und Montenegro</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Tchéquie</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Allemagne</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Belgique</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Suisse</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Espagne</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Finlande</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>Croatie</source>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Danemark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Macédoine du Nord</source>
        <translation>Nordmazedonien</translation>
    </message>
    <message>
        <source>Pays-Bas</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Islande</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>Malte</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Irlande</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Roumanie</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Chypre</source>
        <translation>Zypern</translation>
    </message>
    <message>
        <source>Estonie</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Suède</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Lettonie</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Royaume-Uni</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>Pologne</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Norvège</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Albanie</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Grèce</source>
        <translation>Griechenland</translation>
    </message>
    <message>
        <source>Lituanie</source>
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Slovénie</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Slovaquie</source>
        <translation>Slowakei</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Bulgarie</source>
        <translation>Bulgarien</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vatikanstadt</translation>
    </message>
    <message>
        <source>Italie</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Union européenne</source>
        <translation>Europäische Union</translation>
    </message>
    <message>
        <source>Turquie</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>Yougoslavie</source>
        <translation>Jugoslawien</translation>
    </message>
    <message>
        <source>Hongrie</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>États-Unis</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Japon</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Chine</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Australie</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Brésil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Indonésie</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>Israël</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Inde</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Corée du Sud</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>Mexique</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Malaisie</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Nouvelle-Zélande</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippinen</translation>
    </message>
    <message>
        <source>Singapour</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Thaïlande</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Afrique du Sud</source>
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>Bosnie-Herzégovine</source>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Cap-Vert</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Comores</source>
        <translation>Komoren</translation>
    </message>
    <message>
        <source>Sao Tomé-et-Principe</source>
        <translation>São Tomé und Príncipe</translation>
    </message>
    <message>
        <source>États de l’Union monétaire ouest-africaine</source>
        <translation>Staaten der Westafrikanischen Währungsunion</translation>
    </message>
    <message>
        <source>États de la Communauté économique et monétaire de l’Afrique centrale</source>
        <translation>Staaten der Wirtschafts- und Währungsgemeinschaft Zentralafrikas</translation>
    </message>
    <message>
        <source>Collectivités françaises du Pacifique</source>
        <translation>Französische Gebiete im Pazifik</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help_fr.html</source>
        <translation>help_de.html</translation>
    </message>
    <message>
        <source>Aide de Varnotel</source>
        <translation>Varnotel-Hilfe</translation>
    </message>
    <message>
        <source>L’aide n’a pas pu être trouvée&#xa0;: le programme a été installé sans sa page d’aide.</source>
        <translation>Die Hilfe wurde nicht gefunden: Das Programm wurde ohne seine Hilfeseite installiert.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>varnotel::ChartWindow</name>
    <message>
        <source>Historique de %1</source>
        <translation>%1-Kursverlauf</translation>
    </message>
    <message>
        <source>1 &amp;mois</source>
        <translation>1 &amp;Monat</translation>
    </message>
    <message>
        <source>1 &amp;an</source>
        <translation>1 &amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;5 ans</source>
        <translation>&amp;5 Jahre</translation>
    </message>
    <message>
        <source>&amp;Tout</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Contre %1 (%2 pour 1 %1)</source>
        <translation>&amp;Gegen %1 (%2 je 1 %1)</translation>
    </message>
    <message>
        <source>&amp;Contre la devise active</source>
        <translation>&amp;Gegen die aktive Währung</translation>
    </message>
    <message>
        <source>Aucun taux publié sur cette période.</source>
        <translation>In diesem Zeitraum wurde kein Kurs veröffentlicht.</translation>
    </message>
    <message>
        <source>Plus bas %1 (%2) · plus haut %3 (%4) · dernier %5 (%6)</source>
        <translation>Tief %1 (%2) · Hoch %3 (%4) · Zuletzt %5 (%6)</translation>
    </message>
    <message>
        <source>%1&#xa0;: pas de taux</source>
        <translation>%1: kein Kurs</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>Vom %1 bis %2</translation>
    </message>
</context>
<context>
    <name>varnotel::CurrencyPicker</name>
    <message>
        <source>fr</source>
        <comment>the ICU locale of this translation</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Währung auswählen</translation>
    </message>
    <message>
        <source>&amp;Chercher (code, nom ou pays)&#xa0;:</source>
        <translation>&amp;Suchen (Code, Name oder Land):</translation>
    </message>
    <message>
        <source>Chercher une devise par son code, son nom ou son pays</source>
        <translation>Eine Währung nach Code, Name oder Land suchen</translation>
    </message>
    <message>
        <source>Devises</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Unités pour un euro</source>
        <translation>Einheiten pro Euro</translation>
    </message>
    <message>
        <source>Origine du taux</source>
        <translation>Herkunft des Kurses</translation>
    </message>
</context>
<context>
    <name>varnotel::DayRatesDialog</name>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Kurse eines anderen Tages</translation>
    </message>
    <message>
        <source>&amp;Jour des taux BCE&#xa0;:</source>
        <translation>&amp;Tag der EZB-Kurse:</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Pas de taux BCE ce jour-là. Prendre ceux du %1 %2&#xa0;?</source>
        <translation>An diesem Tag keine EZB-Kurse. Die Kurse vom %1, %2 übernehmen?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n’est pas une date. Tapez-la par exemple ainsi&#xa0;: %2 ou %3.</source>
        <translation>„%1“ ist kein Datum. Geben Sie es zum Beispiel so ein: %2 oder %3.</translation>
    </message>
    <message>
        <source>Le %1 est hors de l’historique, qui va du %2 au %3.</source>
        <translation>Der %1 liegt außerhalb des Kursverlaufs, der vom %2 bis zum %3 reicht.</translation>
    </message>
    <message>
        <source>&amp;Afficher</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Enregistrer ces taux</source>
        <translation>Diese Kurse &amp;speichern</translation>
    </message>
</context>
<context>
    <name>varnotel::RatesDateLine</name>
    <message>
        <source>Mise à jour…</source>
        <translation>Wird aktualisiert …</translation>
    </message>
    <message>
        <source>BCE %1</source>
        <translation>EZB %1</translation>
    </message>
    <message>
        <source>⚠ périmés</source>
        <translation>⚠ veraltet</translation>
    </message>
    <message>
        <source>Taux BCE du %1, %2.</source>
        <translation>EZB-Kurse vom %1, %2.</translation>
    </message>
    <message>
        <source>Échec de la dernière mise à jour&#xa0;: %1</source>
        <translation>Die letzte Aktualisierung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: mettre à jour</source>
        <translation>F5 oder Klick: aktualisieren</translation>
    </message>
    <message>
        <source>jour choisi</source>
        <translation>gewählter Tag</translation>
    </message>
    <message>
        <source>Taux BCE du %1, un jour choisi dans l’historique.</source>
        <translation>EZB-Kurse vom %1, ein aus dem Kursverlauf gewählter Tag.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux du jour</source>
        <translation>F5 oder Klick: zurück zu den heutigen Kursen</translation>
    </message>
    <message>
        <source>à jour</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>en retard d’un jour ouvré</source>
        <translation>einen Arbeitstag im Rückstand</translation>
    </message>
    <message>
        <source>en retard de %1 jours ouvrés</source>
        <translation>%1 Arbeitstage im Rückstand</translation>
    </message>
    <message>
        <source>%1&#xa0;: taux BCE du %2, qu’aucun document plus récent ne donne.</source>
        <translation>%1: EZB-Kurse vom %2, die kein neueres Dokument enthält.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux enregistrés</source>
        <translation>F5 oder Klick: zurück zu den gespeicherten Kursen</translation>
    </message>
</context>
</TS>
