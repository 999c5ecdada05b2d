<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
<context>
    <name>Calculator</name>
    <message>
        <source>Montant</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Point décimal</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Effacer l&apos;entrée</source>
        <translation>Cancella immissione</translation>
    </message>
    <message>
        <source>Diviser</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Moins</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Égal</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Pour cent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Calculatrice</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>L&apos;impression a échoué : l&apos;imprimante « %1 » n&apos;a pas pu imprimer la liste des montants.</source>
        <translation>Stampa non riuscita: la stampante «%1» non ha potuto stampare l’elenco degli importi.</translation>
    </message>
    <message>
        <source>La commande «&#xa0;%1&#xa0;» n’est pas disponible&#xa0;: son module n’a pas pu être chargé.
%2</source>
        <translation>Il comando «%1» non è disponibile: non è stato possibile caricarne il modulo.
%2</translation>
    </message>
    <message>
        <source>Aucun taux n’a été changé.</source>
        <translation>Nessun tasso è stato modificato.</translation>
    </message>
    <message>
        <source>Mettre à jour les taux</source>
        <translation>Aggiorna tassi</translation>
    </message>
    <message>
        <source>Importer des taux</source>
        <translation>Importa tassi</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» ne peut pas être joint&#xa0;: vérifiez la connexion au réseau.</source>
        <translation>Il server dei tassi «%1» non è raggiungibile: verificare la connessione di rete.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a répondu par l’erreur %2.</source>
        <translation>Il server dei tassi «%1» ha risposto con l’errore %2.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas répondu dans les %2 secondes.</source>
        <translation>Il server dei tassi «%1» non ha risposto entro %2 secondi.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» renvoie vers une adresse non sécurisée («&#xa0;%2&#xa0;»), qui a été refusée.</source>
        <translation>Il server dei tassi «%1» reindirizza a un indirizzo non sicuro («%2»), che è stato rifiutato.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au serveur des taux «&#xa0;%1&#xa0;» a échoué&#xa0;: %2.</source>
        <translation>La connessione sicura al server dei tassi «%1» non è riuscita: %2.</translation>
    </message>
    <message>
        <source>Les taux n’ont pas pu être obtenus de «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Non è stato possibile ottenere i tassi da «%1»: %2.</translation>
    </message>
    <message>
        <source>Ce document n’est pas un document de taux de la BCE (XML ou CSV).</source>
        <translation>Questo documento non è un documento dei tassi della BCE (XML o CSV).</translation>
    </message>
    <message>
        <source>Le document ne contient aucun taux.</source>
        <translation>Il documento non contiene alcun tasso.</translation>
    </message>
    <message>
        <source>Le document contient un taux inutilisable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être un nombre positif et fini.</source>
        <translation>Il documento contiene un tasso inutilizzabile («%1»): un tasso deve essere un numero positivo e finito.</translation>
    </message>
    <message>
        <source>L’adresse des taux «&#xa0;%1&#xa0;» (VARNOTEL_RATES_URL) n’est pas une adresse http ou https.</source>
        <translation>L’indirizzo dei tassi «%1» (VARNOTEL_RATES_URL) non è un indirizzo http o https.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu.</source>
        <translation>Impossibile leggere il file «%1».</translation>
    </message>
    <message>
        <source>Aucune devise du tableau ne figure parmi les taux BCE du %1&#xa0;: rien n’a été changé.</source>
        <translation>Nessuna valuta della tabella figura tra i tassi BCE del %1: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Taux BCE du %1 enregistrés.</source>
        <translation>Tassi BCE del %1 salvati.</translation>
    </message>
    <message>
        <source>Devises qui gardent leur taux&#xa0;: %1.</source>
        <translation>Valute che mantengono il loro tasso: %1.</translation>
    </message>
    <message>
        <source>La date des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Non è stato possibile salvare la data dei tassi in «%1»: %2.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>Tassi BCE del %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: ce n’est pas le module attendu</source>
        <translation>%1: non è il modulo previsto</translation>
    </message>
    <message>
        <source>Le document est trop grand pour être un document de taux (plus de 16 Mio, de 10&#xa0;000 jours ou de 256 devises par jour).</source>
        <translation>Il documento è troppo grande per essere un documento di tassi (più di 16 MiB, 10.000 giorni o 256 valute al giorno).</translation>
    </message>
    <message>
        <source>Le document est daté du %1&#xa0;: les taux de la BCE commencent le 04/01/1999 et ne peuvent pas être datés d’après demain.</source>
        <translation>Il documento è datato %1: i tassi della BCE iniziano il 04/01/1999 e non possono essere datati dopo domani.</translation>
    </message>
    <message>
        <source>Le document contient un taux invraisemblable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être compris entre 0,000001 et 1&#xa0;000&#xa0;000&#xa0;000 unités pour un euro.</source>
        <translation>Il documento contiene un tasso inverosimile («%1»): un tasso deve essere compreso tra 0,000001 e 1.000.000.000 unità per un euro.</translation>
    </message>
    <message>
        <source>Le document donne deux fois le taux de «&#xa0;%1&#xa0;» le même jour.</source>
        <translation>Il documento indica due volte il tasso di «%1» nello stesso giorno.</translation>
    </message>
    <message>
        <source>Jours illisibles ou invraisemblables laissés de côté&#xa0;: %1.</source>
        <translation>Giorni illeggibili o inverosimili tralasciati: %1.</translation>
    </message>
    <message>
        <source>L’historique des taux n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Non è stato possibile salvare lo storico dei tassi in «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Taux changés&#xa0;:</source>
        <translation>Tassi modificati:</translation>
    </message>
    <message>
        <source>Taux inchangés&#xa0;: %1.</source>
        <translation>Tassi invariati: %1.</translation>
    </message>
    <message>
        <source>Taux fixes de conversion en euro&#xa0;: %1.</source>
        <translation>Tassi di conversione fissi in euro: %1.</translation>
    </message>
    <message>
        <source>Devises absentes de ce document, qui gardent leur dernier taux BCE&#xa0;: %1.</source>
        <translation>Valute assenti da questo documento, che mantengono l’ultimo tasso BCE: %1.</translation>
    </message>
    <message>
        <source>Ces taux sont du %1, plus anciens que des taux du %2 du tableau.
Remplacer les taux plus récents par ces taux plus anciens&#xa0;?</source>
        <translation>Questi tassi sono del %1, più vecchi dei tassi del %2 della tabella.
Sostituire i tassi più recenti con questi più vecchi?</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <comment>the origin of one rate</comment>
        <translation>Tasso BCE del %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des documents suivants</source>
        <translation>Tasso BCE del %1, assente dai documenti successivi</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Tasso di conversione fisso in euro dal %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Tasso inserito</translation>
    </message>
    <message>
        <source>Ce fichier zip est endommagé ou incomplet.</source>
        <translation>Questo file zip è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plus de 8 fichiers&#xa0;: ce n’est pas un fichier de taux de la BCE.</source>
        <translation>Questo file zip contiene più di 8 file: non è un file di tassi della BCE.</translation>
    </message>
    <message>
        <source>Le document de ce fichier zip dépasse 16 Mio une fois décompressé.</source>
        <translation>Il documento di questo file zip supera 16 MiB una volta decompresso.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient un chemin dangereux («&#xa0;..&#xa0;» ou un chemin absolu).</source>
        <translation>Questo file zip contiene un percorso pericoloso («..» o un percorso assoluto).</translation>
    </message>
    <message>
        <source>Ce fichier zip est protégé par un mot de passe.</source>
        <translation>Questo file zip è protetto da una password.</translation>
    </message>
    <message>
        <source>Ce fichier zip ne contient aucun document de taux (CSV ou XML).</source>
        <translation>Questo file zip non contiene alcun documento di tassi (CSV o XML).</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plusieurs documents (CSV ou XML) au lieu d’un seul.</source>
        <translation>Questo file zip contiene più documenti (CSV o XML) invece di uno solo.</translation>
    </message>
    <message>
        <source>Taux de la BCE (*.xml *.csv *.zip);;Tous les fichiers (*)</source>
        <translation>Tassi della BCE (*.xml *.csv *.zip);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>L’historique des taux est vide ou illisible.</source>
        <translation>Lo storico dei tassi è vuoto o illeggibile.</translation>
    </message>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Tassi di un altro giorno</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas envoyé l’en-tête de sa réponse dans les %2 secondes&#xa0;: la mise à jour a été abandonnée.</source>
        <translation>Il server dei tassi «%1» non ha inviato l’intestazione della risposta entro %2 secondi: l’aggiornamento è stato interrotto.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a envoyé une réponse compressée («&#xa0;%2&#xa0;») alors qu’une réponse non compressée était demandée&#xa0;: elle n’a pas été lue.</source>
        <translation>Il server dei tassi «%1» ha inviato una risposta compressa («%2») benché ne fosse stata chiesta una non compressa: non è stata letta.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a coupé la connexion avant la fin du document (%2 octets reçus sur les %3 annoncés).</source>
        <translation>Il server dei tassi «%1» ha chiuso la connessione prima della fine del documento (%2 byte ricevuti sui %3 annunciati).</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Aucune devise</source>
        <translation>Nessuna valuta</translation>
    </message>
    <message>
        <source>incalculable</source>
        <translation>non calcolabile</translation>
    </message>
    <message>
        <source>Copier le montant</source>
        <translation>Copia l’importo</translation>
    </message>
    <message>
        <source>Coller un montant</source>
        <translation>Incolla un importo</translation>
    </message>
    <message>
        <source>Imprimer les montants</source>
        <translation>Stampa gli importi</translation>
    </message>
    <message>
        <source>Ouvrir la calculatrice du système</source>
        <translation>Apri la calcolatrice di sistema</translation>
    </message>
    <message>
        <source>Mettre à jour automatiquement</source>
        <translation>Aggiorna automaticamente</translation>
    </message>
    <message>
        <source>Attendu&#xa0;: les taux du jour de la BCE (eurofxref-daily.xml), l’un de ses fichiers CSV (eurofxref.csv, eurofxref-hist.csv) ou une archive zip qui en contient un.</source>
        <translation>Documenti accettati: i tassi del giorno della BCE (eurofxref-daily.xml), uno dei suoi file CSV (eurofxref.csv, eurofxref-hist.csv) o un archivio zip che ne contenga uno.</translation>
    </message>
    <message>
        <source>Historique de %1</source>
        <translation>Storico di %1</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Storico</translation>
    </message>
    <message>
        <source>L’impression a échoué&#xa0;: l’imprimante «&#xa0;%1&#xa0;» n’a pas pu imprimer le graphique.</source>
        <translation>Stampa non riuscita: la stampante «%1» non ha potuto stampare il grafico.</translation>
    </message>
    <message>
        <source>Parités fixes avec l’euro&#xa0;: %1.</source>
        <translation>Parità fisse con l’euro: %1.</translation>
    </message>
    <message>
        <source>Sa ligne %1 n’a pas autant de champs que son en-tête.</source>
        <translation>La sua riga %1 non ha tanti campi quanti la sua intestazione.</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne commence pas par une date.</source>
        <translation>La sua riga %1 non inizia con una data.</translation>
    </message>
    <message>
        <source>Sa ligne %1 est datée du %2, hors des jours de la BCE (du 04/01/1999 à demain).</source>
        <translation>La sua riga %1 è datata %2, fuori dai giorni della BCE (dal 04/01/1999 a domani).</translation>
    </message>
    <message>
        <source>Sa ligne %1 contient un taux inutilisable («&#xa0;%2&#xa0;»).</source>
        <translation>La sua riga %1 contiene un tasso inutilizzabile («%2»).</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne donne aucun taux.</source>
        <translation>La sua riga %1 non dà alcun tasso.</translation>
    </message>
    <message>
        <source>Il ne peut pas être ouvert&#xa0;: %1.</source>
        <translation>Non può essere aperto: %1.</translation>
    </message>
    <message>
        <source>Il dépasse 16 Mio ou 256 devises.</source>
        <translation>Supera 16 MiB o 256 valute.</translation>
    </message>
    <message>
        <source>Sa première ligne n’est pas l’en-tête «&#xa0;Date,USD,JPY,…&#xa0;» d’un historique de la BCE.</source>
        <translation>La sua prima riga non è l’intestazione «Date,USD,JPY,…» di uno storico della BCE.</translation>
    </message>
    <message>
        <source>Son en-tête nomme deux fois la devise «&#xa0;%1&#xa0;».</source>
        <translation>La sua intestazione nomina due volte la valuta «%1».</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: il a été laissé tel quel, sans les jours de ce document. %2</source>
        <translation>Non è stato possibile leggere lo storico dei tassi «%1»: è stato lasciato com’è, senza i giorni di questo documento. %2</translation>
    </message>
    <message>
        <source>il dépasse 64 Kio</source>
        <translation>supera 64 KiB</translation>
    </message>
    <message>
        <source>il contient un octet nul, ce n’est pas un texte</source>
        <translation>contiene un byte nullo, non è un testo</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: ce fichier ne peut pas être lu (%2), et le récrire perdrait ce qu’il contient. Corrigez-le ou supprimez-le dans un éditeur de texte.</source>
        <translation>Impossibile salvare le opzioni in «%1»: il file non può essere letto (%2), e riscriverlo perderebbe ciò che contiene. Correggerlo o eliminarlo con un editor di testo.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Impossibile salvare le opzioni in «%1»: %2</translation>
    </message>
    <message>
        <source>&amp;Historique de %1…</source>
        <translation>S&amp;torico di %1…</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez une devise pour en ajouter une autre.</source>
        <translation>Le 19 righe delle valute sono tutte occupate: eliminare una valuta per aggiungerne un’altra.</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>C&amp;oller</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Ca&amp;lculatrice</source>
        <translation>Ca&amp;lcolatrice</translation>
    </message>
    <message>
        <source>&amp;Modifier la devise…</source>
        <translation>&amp;Modifica valuta…</translation>
    </message>
    <message>
        <source>Mettre à jour les &amp;taux</source>
        <translation>&amp;Aggiorna tassi</translation>
    </message>
    <message>
        <source>Impo&amp;rter des taux…</source>
        <translation>Im&amp;porta tassi…</translation>
    </message>
    <message>
        <source>Taux d’une autre &amp;date…</source>
        <translation>Tassi di un altro gio&amp;rno…</translation>
    </message>
    <message>
        <source>Mettre à jour a&amp;utomatiquement</source>
        <translation>Aggiorna a&amp;utomaticamente</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation>I&amp;nformazioni su Varnotel</translation>
    </message>
    <message>
        <source>La provenance des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Non è stato possibile salvare la provenienza dei tassi in «%1»: %2.</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Scegli una valuta</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez-en une, ou choisissez la devise sur une ligne occupée pour la remplacer.</source>
        <translation>Le 19 righe delle valute sono tutte occupate: eliminarne una, oppure scegliere la valuta su una riga occupata per sostituirla.</translation>
    </message>
    <message>
        <source>Choi&amp;sir une devise…</source>
        <translation>Scegli una &amp;valuta…</translation>
    </message>
    <message>
        <source>il est bien trop grand pour un tel fichier</source>
        <translation>è di gran lunga troppo grande per un file simile</translation>
    </message>
    <message>
        <source>son contenu n’est pas celui d’un tel fichier</source>
        <translation>il suo contenuto non è quello di un file simile</translation>
    </message>
    <message>
        <source>il ne se lit plus à partir de sa ligne %1</source>
        <translation>non è più leggibile a partire dalla riga %1</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Il file delle valute «%1» non può essere letto: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la date des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Il file della data dei tassi «%1» non può essere letto: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la provenance des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Il file della provenienza dei tassi «%1» non può essere letto: %2.</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Lo storico dei tassi «%1» non può essere letto: %2.</translation>
    </message>
    <message>
        <source>Le fichier des options «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Il file delle opzioni «%1» non può essere letto: %2.</translation>
    </message>
    <message>
        <source>⚠ fichiers illisibles</source>
        <translation>⚠ file illeggibili</translation>
    </message>
    <message>
        <source>⚠ fichier illisible</source>
        <translation>⚠ file illeggibile</translation>
    </message>
    <message>
        <source>Re&amp;venir aux taux enregistrés</source>
        <translation>T&amp;orna ai tassi salvati</translation>
    </message>
    <message>
        <source>Le fichier des drapeaux des lignes «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Il file delle bandiere delle righe «%1» non può essere letto: %2.</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et l’UMOA</source>
        <translation>Parità fissa con l’euro, stabilita dall’accordo di cooperazione monetaria tra la Francia e l’UMOA</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et la CEMAC</source>
        <translation>Parità fissa con l’euro, stabilita dall’accordo di cooperazione monetaria tra la Francia e la CEMAC</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et les Comores</source>
        <translation>Parità fissa con l’euro, stabilita dall’accordo di cooperazione monetaria tra la Francia e le Comore</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération de change entre le Portugal et le Cap-Vert</source>
        <translation>Parità fissa con l’euro, stabilita dall’accordo di cooperazione valutaria tra il Portogallo e Capo Verde</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’État français</source>
        <translation>Parità fissa con l’euro, stabilita dallo Stato francese</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par la loi sur la Banque centrale de Bosnie-Herzégovine</source>
        <translation>Parità fissa con l’euro, stabilita dalla legge sulla Banca centrale della Bosnia ed Erzegovina</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération économique entre le Portugal et Sao Tomé-et-Principe</source>
        <translation>Parità fissa con l’euro, stabilita dall’accordo di cooperazione economica tra il Portogallo e São Tomé e Príncipe</translation>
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
        <translation>Uso: varnotel [CARTELLA/]
Calcolatrice di conversione tra l’euro e le valute di propria scelta.

Le valute sono salvate nel file varnotel.cnf della cartella corrente.
Un testo sulla riga di comando viene posto così com’è davanti a questo nome:
«varnotel ~/valute/» usa il file ~/valute/varnotel.cnf.

  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce
</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>permission refusée</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operazione non permessa</translation>
    </message>
    <message>
        <source>le dossier n’existe pas</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>un élément du chemin n’est pas un dossier</source>
        <translation>un elemento del percorso non è una cartella</translation>
    </message>
    <message>
        <source>le fichier est un dossier</source>
        <translation>il file è una cartella</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>nome del file troppo lungo</translation>
    </message>
    <message>
        <source>trop de liens symboliques dans le chemin</source>
        <translation>troppi collegamenti simbolici nel percorso</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>file troppo grande</translation>
    </message>
    <message>
        <source>erreur d’entrée-sortie sur le disque</source>
        <translation>errore di input/output sul disco</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>troppi file aperti</translation>
    </message>
    <message>
        <source>fichier ou disque occupé</source>
        <translation>file o disco occupato</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>quota del disco superata</translation>
    </message>
    <message>
        <source>Nombre de décimales</source>
        <translation>Numero di decimali</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Suppr.</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les devises dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Impossibile salvare le valute in «%1»: %2</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire (périphérique, tube nommé ou socket)</source>
        <translation>non è un file normale (dispositivo, pipe con nome o socket)</translation>
    </message>
    <message>
        <source>Le taux «&#xa0;%1&#xa0;» dépasse les limites d’un nombre et ne pourrait pas être relu&#xa0;: rien n’a été enregistré.</source>
        <translation>Il tasso «%1» supera i limiti di un numero e non potrebbe essere riletto: non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps rempli les 19 lignes de devises&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Un altro programma ha nel frattempo riempito le 19 righe delle valute: non è stato salvato nulla. Le valute vengono rilette dal file.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps modifié ou supprimé cette devise&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Un altro programma ha nel frattempo modificato o eliminato questa valuta: non è stato salvato nulla. Le valute vengono rilette dal file.</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut plus être lu à partir de sa ligne %2. Le programme garde tel quel ce qui suit, et la modification ne peut pas y être placée sans le changer&#xa0;: rien n’a été enregistré. Corrigez ou supprimez cette ligne dans un éditeur de texte.</source>
        <translation>Il file delle valute «%1» non è più leggibile a partire dalla riga %2. Il programma conserva così com’è ciò che segue, e la modifica non può esservi inserita senza alterarlo: non è stato salvato nulla. Correggere o eliminare questa riga con un editor di testo.</translation>
    </message>
    <message>
        <source>Un autre programme a enregistré le fichier des devises «&#xa0;%1&#xa0;» pendant chacune des tentatives d’enregistrement&#xa0;: rien n’a été enregistré. Réessayez une fois cet autre programme fermé.</source>
        <translation>Un altro programma ha salvato il file delle valute «%1» durante ogni tentativo di salvataggio: non è stato salvato nulla. Riprovare dopo aver chiuso quell’altro programma.</translation>
    </message>
    <message>
        <source>Taux : unités pour un euro</source>
        <translation>Tasso: unità per un euro</translation>
    </message>
    <message>
        <source>Nom de la devise, 4 caractères au plus</source>
        <translation>Nome della valuta, al massimo 4 caratteri</translation>
    </message>
    <message>
        <source>Le drapeau de «&#xa0;%1&#xa0;» n’a pas pu être enregistré dans «&#xa0;%2&#xa0;»&#xa0;: %3.</source>
        <translation>Non è stato possibile salvare la bandiera di «%1» in «%2»: %3.</translation>
    </message>
    <message>
        <source>Le taux&#xa0;: combien d’unités de la devise valent un euro (1,1415 pour le dollar)</source>
        <translation>Il tasso: quante unità della valuta vale un euro (1,1415 per il dollaro)</translation>
    </message>
    <message>
        <source>Le nom de la devise, de 4 caractères au plus, son code par exemple (USD)</source>
        <translation>Il nome della valuta, al massimo 4 caratteri, per esempio il suo codice (USD)</translation>
    </message>
    <message>
        <source>Le nombre de décimales des montants convertis dans cette devise</source>
        <translation>Il numero di decimali degli importi convertiti in questa valuta</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>« %1 » ne peut pas être lu.</source>
        <translation>«%1» non può essere letto.</translation>
    </message>
    <message>
        <source>La lecture de « %1 » a échoué.</source>
        <translation>La lettura di «%1» non è riuscita.</translation>
    </message>
    <message>
        <source>HOME n’est pas défini : nommez le dossier du tableau avec --settings DOSSIER/.</source>
        <translation>HOME non è impostato: indicare la cartella della tabella con --settings CARTELLA/.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>Tasso BCE del %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des publications suivantes</source>
        <translation>Tasso BCE del %1, assente dalle pubblicazioni successive</translation>
    </message>
    <message>
        <source>Moyenne des taux BCE de %1</source>
        <translation>Media dei tassi BCE di %1</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Tasso di conversione fisso in euro dal %1</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro depuis le %1</source>
        <translation>Parità fissa con l’euro dal %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Tasso inserito</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant.</source>
        <translation>«%1» non è un importo.</translation>
    </message>
    <message>
        <source>Le montant « %1 » dépasse les nombres que le programme peut calculer.</source>
        <translation>L’importo «%1» supera i numeri che il programma può calcolare.</translation>
    </message>
    <message>
        <source>Devise inconnue : « %1 » n’est ni une ligne du tableau, ni une devise de la BCE, ni une ancienne devise de l’euro.</source>
        <translation>Valuta sconosciuta: «%1» non è né una riga della tabella, né una valuta della BCE, né una vecchia valuta dell’euro.</translation>
    </message>
    <message>
        <source>Pas de taux BCE le %1 : l’historique n’a pas de publication de ce jour.</source>
        <translation>Nessun tasso BCE il %1: lo storico non ha pubblicazioni di quel giorno.</translation>
    </message>
    <message>
        <source>Pas de taux BCE de %1 le %2.</source>
        <translation>Nessun tasso BCE per %1 il %2.</translation>
    </message>
    <message>
        <source>%1 omise : pas de taux BCE de cette devise le %2.</source>
        <translation>%1 omessa: nessun tasso BCE di questa valuta il %2.</translation>
    </message>
    <message>
        <source>ligne trop longue, plus de %1 octets</source>
        <translation>riga troppo lunga, più di %1 byte</translation>
    </message>
    <message>
        <source>il faut une date, un montant, une devise et, si l’on veut, une devise cible</source>
        <translation>servono una data, un importo, una valuta e, se si vuole, una valuta di destinazione</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ ou JJ/MM/AAAA</source>
        <translation>«%1» non è una data AAAA-MM-GG o GG/MM/AAAA</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant</source>
        <translation>«%1» non è un importo</translation>
    </message>
    <message>
        <source>le montant « %1 » dépasse les nombres que le programme peut calculer</source>
        <translation>l’importo «%1» supera i numeri che il programma può calcolare</translation>
    </message>
    <message>
        <source>devise inconnue : « %1 »</source>
        <translation>valuta sconosciuta: «%1»</translation>
    </message>
    <message>
        <source>« %1 » est avant les premiers taux de la BCE, le 04/01/1999</source>
        <translation>«%1» è prima dei primi tassi della BCE, il 04/01/1999</translation>
    </message>
    <message>
        <source>l’historique n’a pas les taux BCE que la règle prend pour le « %1 »</source>
        <translation>lo storico non ha i tassi BCE che la regola usa per il «%1»</translation>
    </message>
    <message>
        <source>la période « %1 » n’est pas finie : ses taux ne sont pas tous publiés</source>
        <translation>il periodo «%1» non è finito: i suoi tassi non sono tutti pubblicati</translation>
    </message>
    <message>
        <source>pas de taux BCE de « %1 » aux jours que la règle prend</source>
        <translation>nessun tasso BCE per «%1» nei giorni che la regola usa</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>option inconnue : « %1 »</source>
        <translation>opzione sconosciuta: «%1»</translation>
    </message>
    <message>
        <source>l’option « %1 » demande une valeur</source>
        <translation>l’opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ</source>
        <translation>«%1» non è una data AAAA-MM-GG</translation>
    </message>
    <message>
        <source>règle inconnue : « %1 » (on-or-before, preceding, same-day, month-average, year-average)</source>
        <translation>regola sconosciuta: «%1» (on-or-before, preceding, same-day, month-average, year-average)</translation>
    </message>
    <message>
        <source>format inconnu : « %1 » (text ou csv)</source>
        <translation>formato sconosciuto: «%1» (text o csv)</translation>
    </message>
    <message>
        <source>il faut un montant et une devise</source>
        <translation>servono un importo e una valuta</translation>
    </message>
    <message>
        <source>« %1 » : avec --file, les montants viennent du fichier</source>
        <translation>«%1»: con --file, gli importi vengono dal file</translation>
    </message>
    <message>
        <source>--date ne va pas avec --file : chaque ligne du fichier a sa date</source>
        <translation>--date non va con --file: ogni riga del file ha la sua data</translation>
    </message>
    <message>
        <source>--rule ne va qu’avec --file</source>
        <translation>--rule va solo con --file</translation>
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
        <translation>Uso: varnotel-convert [OPZIONE]... IMPORTO VALUTA [VALUTA]...
  o: varnotel-convert [OPZIONE]... --file FILE
Converte un importo con i tassi di Varnotel: la tabella dell’utente, i tassi fissi delle
vecchie valute dell’euro, le parità fisse con l’euro e lo storico dei tassi della BCE.
Non viene scritto nulla.

Senza un’altra valuta, l’importo è dato in euro e in ogni valuta della tabella;
ogni riga indica il tasso, il suo giorno e la sua origine.

  --settings CARTELLA/ la tabella CARTELLA/varnotel.cnf (altrimenti quella di varnotel-launch)
  --date AAAA-MM-GG    i tassi BCE di quel giorno, presi dallo storico
  --format=csv         una riga di intestazione, date ISO e il punto decimale
  --file FILE          righe di data, importo, valuta[, valuta di destinazione] (altrimenti
                       l’euro), separate da «,» o, come un foglio di calcolo francese, da «;»
  --rule REGOLA        i tassi di una riga del file: on-or-before (l’ultima pubblicazione
                       fino alla data, predefinita), preceding (il giorno lavorativo della
                       BCE prima della data), same-day, month-average, year-average
  --help               mostra questo aiuto ed esce
  --version            mostra la versione ed esce

Codice di uscita: 0 se tutto è convertito, 1 per una valuta sconosciuta, un giorno senza
tassi o una riga del file non convertita, 2 per un errore di utilizzo.
</translation>
    </message>
    <message>
        <source>Pour l’aide : varnotel-convert --help</source>
        <translation>Per l’aiuto: varnotel-convert --help</translation>
    </message>
    <message>
        <source>utilisation : varnotel-search-provider [--settings DOSSIER/] [--idle-seconds N]</source>
        <translation>uso: varnotel-search-provider [--settings CARTELLA/] [--idle-seconds N]</translation>
    </message>
    <message>
        <source>pas de bus de session</source>
        <translation>nessun bus di sessione</translation>
    </message>
    <message>
        <source>les objets de la recherche n’ont pas pu être inscrits sur le bus</source>
        <translation>non è stato possibile registrare gli oggetti della ricerca sul bus</translation>
    </message>
    <message>
        <source>un autre programme tient déjà le nom sur le bus</source>
        <translation>un altro programma detiene già il nome sul bus</translation>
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
        <translation>Austria</translation>
    </message>
    <message>
        <source>Serbie-et-Monténégro</source>
        <translation>Serbia e Montenegro</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Tchéquie</source>
        <translation>Cechia</translation>
    </message>
    <message>
        <source>Allemagne</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Belgique</source>
        <translation>Belgio</translation>
    </message>
    <message>
        <source>Suisse</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Espagne</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Finlande</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>Croatie</source>
        <translation>Croazia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Danemark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <source>Macédoine du Nord</source>
        <translation>Macedonia del Nord</translation>
    </message>
    <message>
        <source>Pays-Bas</source>
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>Islande</source>
        <translation>Islanda</translation>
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
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Roumanie</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Chypre</source>
        <translation>Cipro</translation>
    </message>
    <message>
        <source>Estonie</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Suède</source>
        <translation>Svezia</translation>
    </message>
    <message>
        <source>Lettonie</source>
        <translation>Lettonia</translation>
    </message>
    <message>
        <source>Royaume-Uni</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>Pologne</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Norvège</source>
        <translation>Norvegia</translation>
    </message>
    <message>
        <source>Albanie</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Grèce</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Lituanie</source>
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Slovénie</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Slovaquie</source>
        <translation>Slovacchia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Bulgarie</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Città del Vaticano</translation>
    </message>
    <message>
        <source>Italie</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Union européenne</source>
        <translation>Unione europea</translation>
    </message>
    <message>
        <source>Turquie</source>
        <translation>Turchia</translation>
    </message>
    <message>
        <source>Yougoslavie</source>
        <translation>Jugoslavia</translation>
    </message>
    <message>
        <source>Hongrie</source>
        <translation>Ungheria</translation>
    </message>
    <message>
        <source>États-Unis</source>
        <translation>Stati Uniti</translation>
    </message>
    <message>
        <source>Japon</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Chine</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Australie</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Brésil</source>
        <translation>Brasile</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Indonésie</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Israël</source>
        <translation>Israele</translation>
    </message>
    <message>
        <source>Inde</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Corée du Sud</source>
        <translation>Corea del Sud</translation>
    </message>
    <message>
        <source>Mexique</source>
        <translation>Messico</translation>
    </message>
    <message>
        <source>Malaisie</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Nouvelle-Zélande</source>
        <translation>Nuova Zelanda</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippine</translation>
    </message>
    <message>
        <source>Singapour</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Thaïlande</source>
        <translation>Thailandia</translation>
    </message>
    <message>
        <source>Afrique du Sud</source>
        <translation>Sudafrica</translation>
    </message>
    <message>
        <source>Bosnie-Herzégovine</source>
        <translation>Bosnia ed Erzegovina</translation>
    </message>
    <message>
        <source>Cap-Vert</source>
        <translation>Capo Verde</translation>
    </message>
    <message>
        <source>Comores</source>
        <translation>Comore</translation>
    </message>
    <message>
        <source>Sao Tomé-et-Principe</source>
        <translation>São Tomé e Príncipe</translation>
    </message>
    <message>
        <source>États de l’Union monétaire ouest-africaine</source>
        <translation>Stati dell’Unione monetaria dell’Africa occidentale</translation>
    </message>
    <message>
        <source>États de la Communauté économique et monétaire de l’Afrique centrale</source>
        <translation>Stati della Comunità economica e monetaria dell’Africa centrale</translation>
    </message>
    <message>
        <source>Collectivités françaises du Pacifique</source>
        <translation>Collettività francesi del Pacifico</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help_fr.html</source>
        <translation>help_it.html</translation>
    </message>
    <message>
        <source>Aide de Varnotel</source>
        <translation>Guida di Varnotel</translation>
    </message>
    <message>
        <source>L’aide n’a pas pu être trouvée&#xa0;: le programme a été installé sans sa page d’aide.</source>
        <translation>La guida non è stata trovata: il programma è stato installato senza la sua pagina di guida.</translation>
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
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>varnotel::ChartWindow</name>
    <message>
        <source>Historique de %1</source>
        <translation>Storico di %1</translation>
    </message>
    <message>
        <source>1 &amp;mois</source>
        <translation>1 &amp;mese</translation>
    </message>
    <message>
        <source>1 &amp;an</source>
        <translation>1 &amp;anno</translation>
    </message>
    <message>
        <source>&amp;5 ans</source>
        <translation>&amp;5 anni</translation>
    </message>
    <message>
        <source>&amp;Tout</source>
        <translation>&amp;Tutto</translation>
    </message>
    <message>
        <source>&amp;Contre %1 (%2 pour 1 %1)</source>
        <translation>&amp;Contro %1 (%2 per 1 %1)</translation>
    </message>
    <message>
        <source>&amp;Contre la devise active</source>
        <translation>&amp;Contro la valuta attiva</translation>
    </message>
    <message>
        <source>Aucun taux publié sur cette période.</source>
        <translation>Nessun tasso pubblicato in questo periodo.</translation>
    </message>
    <message>
        <source>Plus bas %1 (%2) · plus haut %3 (%4) · dernier %5 (%6)</source>
        <translation>Minimo %1 (%2) · massimo %3 (%4) · ultimo %5 (%6)</translation>
    </message>
    <message>
        <source>%1&#xa0;: pas de taux</source>
        <translation>%1: nessun tasso</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>Dal %1 al %2</translation>
    </message>
</context>
<context>
    <name>varnotel::CurrencyPicker</name>
    <message>
        <source>fr</source>
        <comment>the ICU locale of this translation</comment>
        <translation>it</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Scegli una valuta</translation>
    </message>
    <message>
        <source>&amp;Chercher (code, nom ou pays)&#xa0;:</source>
        <translation>&amp;Cerca (codice, nome o paese):</translation>
    </message>
    <message>
        <source>Chercher une devise par son code, son nom ou son pays</source>
        <translation>Cerca una valuta per codice, nome o paese</translation>
    </message>
    <message>
        <source>Devises</source>
        <translation>Valute</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Unités pour un euro</source>
        <translation>Unità per euro</translation>
    </message>
    <message>
        <source>Origine du taux</source>
        <translation>Origine del tasso</translation>
    </message>
</context>
<context>
    <name>varnotel::DayRatesDialog</name>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Tassi di un altro giorno</translation>
    </message>
    <message>
        <source>&amp;Jour des taux BCE&#xa0;:</source>
        <translation>&amp;Giorno dei tassi BCE:</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Pas de taux BCE ce jour-là. Prendre ceux du %1 %2&#xa0;?</source>
        <translation>Nessun tasso BCE in quel giorno. Prendere quelli di %1 %2?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n’est pas une date. Tapez-la par exemple ainsi&#xa0;: %2 ou %3.</source>
        <translation>«%1» non è una data. Digitarla per esempio così: %2 o %3.</translation>
    </message>
    <message>
        <source>Le %1 est hors de l’historique, qui va du %2 au %3.</source>
        <translation>Il %1 è fuori dallo storico, che va dal %2 al %3.</translation>
    </message>
    <message>
        <source>&amp;Afficher</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>&amp;Enregistrer ces taux</source>
        <translation>&amp;Salva questi tassi</translation>
    </message>
</context>
<context>
    <name>varnotel::RatesDateLine</name>
    <message>
        <source>Mise à jour…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>BCE %1</source>
        <translation>BCE %1</translation>
    </message>
    <message>
        <source>⚠ périmés</source>
        <translation>⚠ non aggiornati</translation>
    </message>
    <message>
        <source>Taux BCE du %1, %2.</source>
        <translation>Tassi BCE del %1, %2.</translation>
    </message>
    <message>
        <source>Échec de la dernière mise à jour&#xa0;: %1</source>
        <translation>L’ultimo aggiornamento non è riuscito: %1</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: mettre à jour</source>
        <translation>F5 o clic: aggiorna</translation>
    </message>
    <message>
        <source>jour choisi</source>
        <translation>giorno scelto</translation>
    </message>
    <message>
        <source>Taux BCE du %1, un jour choisi dans l’historique.</source>
        <translation>Tassi BCE del %1, un giorno scelto dallo storico.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux du jour</source>
        <translation>F5 o clic: torna ai tassi di oggi</translation>
    </message>
    <message>
        <source>à jour</source>
        <translation>aggiornati</translation>
    </message>
    <message>
        <source>en retard d’un jour ouvré</source>
        <translation>in ritardo di un giorno lavorativo</translation>
    </message>
    <message>
        <source>en retard de %1 jours ouvrés</source>
        <translation>in ritardo di %1 giorni lavorativi</translation>
    </message>
    <message>
        <source>%1&#xa0;: taux BCE du %2, qu’aucun document plus récent ne donne.</source>
        <translation>%1: tassi BCE del %2, che nessun documento più recente riporta.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux enregistrés</source>
        <translation>F5 o clic: torna ai tassi salvati</translation>
    </message>
</context>
</TS>
