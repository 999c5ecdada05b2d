<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Calculator</name>
    <message>
        <source>Montant</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Point décimal</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Effacer l&apos;entrée</source>
        <translation>Clear entry</translation>
    </message>
    <message>
        <source>Diviser</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Moins</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Égal</source>
        <translation>Equals</translation>
    </message>
    <message>
        <source>Pour cent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Calculatrice</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>L&apos;impression a échoué : l&apos;imprimante « %1 » n&apos;a pas pu imprimer la liste des montants.</source>
        <translation>Printing failed: the printer “%1” could not print the list of amounts.</translation>
    </message>
    <message>
        <source>La commande «&#xa0;%1&#xa0;» n’est pas disponible&#xa0;: son module n’a pas pu être chargé.
%2</source>
        <translation>The command “%1” is not available: its module could not be loaded.
%2</translation>
    </message>
    <message>
        <source>Aucun taux n’a été changé.</source>
        <translation>No rate was changed.</translation>
    </message>
    <message>
        <source>Mettre à jour les taux</source>
        <translation>Update rates</translation>
    </message>
    <message>
        <source>Importer des taux</source>
        <translation>Import rates</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» ne peut pas être joint&#xa0;: vérifiez la connexion au réseau.</source>
        <translation>The rate server “%1” cannot be reached: check the network connection.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a répondu par l’erreur %2.</source>
        <translation>The rate server “%1” answered with error %2.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas répondu dans les %2 secondes.</source>
        <translation>The rate server “%1” did not answer within %2 seconds.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» renvoie vers une adresse non sécurisée («&#xa0;%2&#xa0;»), qui a été refusée.</source>
        <translation>The rate server “%1” redirects to an address that is not secure (“%2”), which was refused.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au serveur des taux «&#xa0;%1&#xa0;» a échoué&#xa0;: %2.</source>
        <translation>The secure connection to the rate server “%1” failed: %2.</translation>
    </message>
    <message>
        <source>Les taux n’ont pas pu être obtenus de «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>The rates could not be obtained from “%1”: %2.</translation>
    </message>
    <message>
        <source>Ce document n’est pas un document de taux de la BCE (XML ou CSV).</source>
        <translation>This document is not an ECB rate document (XML or CSV).</translation>
    </message>
    <message>
        <source>Le document ne contient aucun taux.</source>
        <translation>The document holds no rate.</translation>
    </message>
    <message>
        <source>Le document contient un taux inutilisable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être un nombre positif et fini.</source>
        <translation>The document holds a rate that cannot be used (“%1”): a rate must be a positive finite number.</translation>
    </message>
    <message>
        <source>L’adresse des taux «&#xa0;%1&#xa0;» (VARNOTEL_RATES_URL) n’est pas une adresse http ou https.</source>
        <translation>The rate address “%1” (VARNOTEL_RATES_URL) is not an http or https address.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu.</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Aucune devise du tableau ne figure parmi les taux BCE du %1&#xa0;: rien n’a été changé.</source>
        <translation>No currency of the table is among the ECB rates from %1: nothing was changed.</translation>
    </message>
    <message>
        <source>Taux BCE du %1 enregistrés.</source>
        <translation>ECB rates from %1 saved.</translation>
    </message>
    <message>
        <source>Devises qui gardent leur taux&#xa0;: %1.</source>
        <translation>Currencies that keep their rate: %1.</translation>
    </message>
    <message>
        <source>La date des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>The date of the rates could not be saved in “%1”: %2.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>ECB rates from %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: ce n’est pas le module attendu</source>
        <translation>%1: not the expected module</translation>
    </message>
    <message>
        <source>Le document est trop grand pour être un document de taux (plus de 16 Mio, de 10&#xa0;000 jours ou de 256 devises par jour).</source>
        <translation>The document is too large to be a rate document (more than 16 MiB, 10,000 days or 256 currencies a day).</translation>
    </message>
    <message>
        <source>Le document est daté du %1&#xa0;: les taux de la BCE commencent le 04/01/1999 et ne peuvent pas être datés d’après demain.</source>
        <translation>The document is dated %1: the ECB’s rates begin on 04/01/1999 and cannot be dated after tomorrow.</translation>
    </message>
    <message>
        <source>Le document contient un taux invraisemblable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être compris entre 0,000001 et 1&#xa0;000&#xa0;000&#xa0;000 unités pour un euro.</source>
        <translation>The document holds an implausible rate (“%1”): a rate must lie between 0.000001 and 1,000,000,000 units per euro.</translation>
    </message>
    <message>
        <source>Le document donne deux fois le taux de «&#xa0;%1&#xa0;» le même jour.</source>
        <translation>The document gives the rate of “%1” twice on the same day.</translation>
    </message>
    <message>
        <source>Jours illisibles ou invraisemblables laissés de côté&#xa0;: %1.</source>
        <translation>Unreadable or implausible days left out: %1.</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Taux changés&#xa0;:</source>
        <translation>Rates changed:</translation>
    </message>
    <message>
        <source>Taux inchangés&#xa0;: %1.</source>
        <translation>Rates unchanged: %1.</translation>
    </message>
    <message>
        <source>Taux fixes de conversion en euro&#xa0;: %1.</source>
        <translation>Fixed euro conversion rates: %1.</translation>
    </message>
    <message>
        <source>Devises absentes de ce document, qui gardent leur dernier taux BCE&#xa0;: %1.</source>
        <translation>Currencies this document lacks, which keep their last ECB rate: %1.</translation>
    </message>
    <message>
        <source>Ces taux sont du %1, plus anciens que des taux du %2 du tableau.
Remplacer les taux plus récents par ces taux plus anciens&#xa0;?</source>
        <translation>These rates are from %1, older than the rates from %2 in the table.
Replace the newer rates with these older ones?</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des documents suivants</source>
        <translation>ECB rate from %1, absent from later documents</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Fixed euro conversion rate since %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Rate typed in</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <comment>the origin of one rate</comment>
        <translation>ECB rate from %1</translation>
    </message>
    <message>
        <source>L’historique des taux n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>The rate history could not be saved in “%1”: %2.</translation>
    </message>
    <message>
        <source>Ce fichier zip est endommagé ou incomplet.</source>
        <translation>This zip file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plus de 8 fichiers&#xa0;: ce n’est pas un fichier de taux de la BCE.</source>
        <translation>This zip file holds more than 8 files: it is not an ECB rate file.</translation>
    </message>
    <message>
        <source>Le document de ce fichier zip dépasse 16 Mio une fois décompressé.</source>
        <translation>The document in this zip file is larger than 16 MiB once unpacked.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient un chemin dangereux («&#xa0;..&#xa0;» ou un chemin absolu).</source>
        <translation>This zip file holds a dangerous path (“..” or an absolute path).</translation>
    </message>
    <message>
        <source>Ce fichier zip est protégé par un mot de passe.</source>
        <translation>This zip file is protected by a password.</translation>
    </message>
    <message>
        <source>Ce fichier zip ne contient aucun document de taux (CSV ou XML).</source>
        <translation>This zip file holds no rate document (CSV or XML).</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plusieurs documents (CSV ou XML) au lieu d’un seul.</source>
        <translation>This zip file holds several documents (CSV or XML) instead of one.</translation>
    </message>
    <message>
        <source>Taux de la BCE (*.xml *.csv *.zip);;Tous les fichiers (*)</source>
        <translation>ECB rates (*.xml *.csv *.zip);;All files (*)</translation>
    </message>
    <message>
        <source>L’historique des taux est vide ou illisible.</source>
        <translation>The rate history is empty or unreadable.</translation>
    </message>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Rates for another day</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas envoyé l’en-tête de sa réponse dans les %2 secondes&#xa0;: la mise à jour a été abandonnée.</source>
        <translation>The rate server “%1” did not send the header of its answer within %2 seconds: the update was given up.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a envoyé une réponse compressée («&#xa0;%2&#xa0;») alors qu’une réponse non compressée était demandée&#xa0;: elle n’a pas été lue.</source>
        <translation>The rate server “%1” sent a compressed answer (“%2”) although an uncompressed one was asked for: it was not read.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a coupé la connexion avant la fin du document (%2 octets reçus sur les %3 annoncés).</source>
        <translation>The rate server “%1” closed the connection before the end of the document (%2 bytes received of the %3 announced).</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Aucune devise</source>
        <translation>No currency</translation>
    </message>
    <message>
        <source>incalculable</source>
        <translation>cannot be computed</translation>
    </message>
    <message>
        <source>Copier le montant</source>
        <translation>Copy the amount</translation>
    </message>
    <message>
        <source>Coller un montant</source>
        <translation>Paste an amount</translation>
    </message>
    <message>
        <source>Imprimer les montants</source>
        <translation>Print the amounts</translation>
    </message>
    <message>
        <source>Ouvrir la calculatrice du système</source>
        <translation>Open the system calculator</translation>
    </message>
    <message>
        <source>Mettre à jour automatiquement</source>
        <translation>Update automatically</translation>
    </message>
    <message>
        <source>Attendu&#xa0;: les taux du jour de la BCE (eurofxref-daily.xml), l’un de ses fichiers CSV (eurofxref.csv, eurofxref-hist.csv) ou une archive zip qui en contient un.</source>
        <translation>Expected: the ECB’s daily rates (eurofxref-daily.xml), one of its CSV files (eurofxref.csv, eurofxref-hist.csv) or a zip archive holding one.</translation>
    </message>
    <message>
        <source>Historique de %1</source>
        <translation>%1 history</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>History</translation>
    </message>
    <message>
        <source>L’impression a échoué&#xa0;: l’imprimante «&#xa0;%1&#xa0;» n’a pas pu imprimer le graphique.</source>
        <translation>Printing failed: the printer “%1” could not print the chart.</translation>
    </message>
    <message>
        <source>Parités fixes avec l’euro&#xa0;: %1.</source>
        <translation>Fixed parities with the euro: %1.</translation>
    </message>
    <message>
        <source>Sa ligne %1 n’a pas autant de champs que son en-tête.</source>
        <translation>Its line %1 does not have as many fields as its header.</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne commence pas par une date.</source>
        <translation>Its line %1 does not begin with a date.</translation>
    </message>
    <message>
        <source>Sa ligne %1 est datée du %2, hors des jours de la BCE (du 04/01/1999 à demain).</source>
        <translation>Its line %1 is dated %2, outside the ECB’s days (from 04/01/1999 to tomorrow).</translation>
    </message>
    <message>
        <source>Sa ligne %1 contient un taux inutilisable («&#xa0;%2&#xa0;»).</source>
        <translation>Its line %1 holds an unusable rate (“%2”).</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne donne aucun taux.</source>
        <translation>Its line %1 holds no rate.</translation>
    </message>
    <message>
        <source>Il ne peut pas être ouvert&#xa0;: %1.</source>
        <translation>It cannot be opened: %1.</translation>
    </message>
    <message>
        <source>Il dépasse 16 Mio ou 256 devises.</source>
        <translation>It is larger than 16 MiB or 256 currencies.</translation>
    </message>
    <message>
        <source>Sa première ligne n’est pas l’en-tête «&#xa0;Date,USD,JPY,…&#xa0;» d’un historique de la BCE.</source>
        <translation>Its first line is not the header “Date,USD,JPY,…” of an ECB history.</translation>
    </message>
    <message>
        <source>Son en-tête nomme deux fois la devise «&#xa0;%1&#xa0;».</source>
        <translation>Its header names the currency “%1” twice.</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: il a été laissé tel quel, sans les jours de ce document. %2</source>
        <translation>The rate history “%1” could not be read: it was left as it is, without this document’s days. %2</translation>
    </message>
    <message>
        <source>il dépasse 64 Kio</source>
        <translation>it is larger than 64 KiB</translation>
    </message>
    <message>
        <source>il contient un octet nul, ce n’est pas un texte</source>
        <translation>it holds a NUL byte, so it is not text</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: ce fichier ne peut pas être lu (%2), et le récrire perdrait ce qu’il contient. Corrigez-le ou supprimez-le dans un éditeur de texte.</source>
        <translation>Could not save the options in “%1”: that file cannot be read (%2), and writing it again would lose what it holds. Correct or delete it in a text editor.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Could not save the options in “%1”: %2</translation>
    </message>
    <message>
        <source>&amp;Historique de %1…</source>
        <translation>%1 hi&amp;story…</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez une devise pour en ajouter une autre.</source>
        <translation>All 19 currency rows are in use: delete a currency to add another one.</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>C&amp;oller</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>P&amp;rint</translation>
    </message>
    <message>
        <source>Ca&amp;lculatrice</source>
        <translation>Ca&amp;lculator</translation>
    </message>
    <message>
        <source>&amp;Modifier la devise…</source>
        <translation>&amp;Edit currency…</translation>
    </message>
    <message>
        <source>Mettre à jour les &amp;taux</source>
        <translation>&amp;Update rates</translation>
    </message>
    <message>
        <source>Impo&amp;rter des taux…</source>
        <translation>&amp;Import rates…</translation>
    </message>
    <message>
        <source>Taux d’une autre &amp;date…</source>
        <translation>Rates for another &amp;day…</translation>
    </message>
    <message>
        <source>Mettre à jour a&amp;utomatiquement</source>
        <translation>Update au&amp;tomatically</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation>&amp;About Varnotel</translation>
    </message>
    <message>
        <source>La provenance des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>The rates’ origins could not be saved in “%1”: %2.</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Choose a currency</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez-en une, ou choisissez la devise sur une ligne occupée pour la remplacer.</source>
        <translation>All 19 currency rows are in use: delete one, or choose the currency on a row in use to replace it.</translation>
    </message>
    <message>
        <source>Choi&amp;sir une devise…</source>
        <translation>Choose a curre&amp;ncy…</translation>
    </message>
    <message>
        <source>il est bien trop grand pour un tel fichier</source>
        <translation>it is far too large for such a file</translation>
    </message>
    <message>
        <source>son contenu n’est pas celui d’un tel fichier</source>
        <translation>its content is not that of such a file</translation>
    </message>
    <message>
        <source>il ne se lit plus à partir de sa ligne %1</source>
        <translation>it can no longer be read from its line %1 on</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>The currency file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la date des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>The rates’ date file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la provenance des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>The rates’ origin file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>The rate history “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Le fichier des options «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>The options file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>⚠ fichiers illisibles</source>
        <translation>⚠ unreadable files</translation>
    </message>
    <message>
        <source>⚠ fichier illisible</source>
        <translation>⚠ unreadable file</translation>
    </message>
    <message>
        <source>Re&amp;venir aux taux enregistrés</source>
        <translation>Back to the sa&amp;ved rates</translation>
    </message>
    <message>
        <source>Le fichier des drapeaux des lignes «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>The row flags file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et l’UMOA</source>
        <translation>Fixed parity with the euro, set by the monetary cooperation agreement between France and the WAMU</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et la CEMAC</source>
        <translation>Fixed parity with the euro, set by the monetary cooperation agreement between France and the CEMAC</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et les Comores</source>
        <translation>Fixed parity with the euro, set by the monetary cooperation agreement between France and the Comoros</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération de change entre le Portugal et le Cap-Vert</source>
        <translation>Fixed parity with the euro, set by the exchange rate cooperation agreement between Portugal and Cape Verde</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’État français</source>
        <translation>Fixed parity with the euro, set by the French State</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par la loi sur la Banque centrale de Bosnie-Herzégovine</source>
        <translation>Fixed parity with the euro, set by the Law on the Central Bank of Bosnia and Herzegovina</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération économique entre le Portugal et Sao Tomé-et-Principe</source>
        <translation>Fixed parity with the euro, set by the economic cooperation agreement between Portugal and São Tomé and Príncipe</translation>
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
        <translation>Usage: varnotel [FOLDER/]
Currency-conversion calculator between the euro and the currencies you choose.

The currencies are kept in the file varnotel.cnf of the current folder.
A text on the command line is put as it stands before that name:
“varnotel ~/currencies/” uses the file ~/currencies/varnotel.cnf.

  --help     show this help and exit
  --version  show the version and exit
</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>le dossier n’existe pas</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>un élément du chemin n’est pas un dossier</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>le fichier est un dossier</source>
        <translation>the file is a folder</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>trop de liens symboliques dans le chemin</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>erreur d’entrée-sortie sur le disque</source>
        <translation>input/output error on the disk</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>fichier ou disque occupé</source>
        <translation>file or disk busy</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>Nombre de décimales</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Suppr.</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les devises dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Could not save the currencies in “%1”: %2</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire (périphérique, tube nommé ou socket)</source>
        <translation>it is not a regular file (a device, a named pipe or a socket)</translation>
    </message>
    <message>
        <source>Le taux «&#xa0;%1&#xa0;» dépasse les limites d’un nombre et ne pourrait pas être relu&#xa0;: rien n’a été enregistré.</source>
        <translation>The rate “%1” is beyond the range of a number and could not be read back: nothing was saved.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps rempli les 19 lignes de devises&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Meanwhile another program filled all 19 currency rows: nothing was saved. The currencies are read again from the file.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps modifié ou supprimé cette devise&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Meanwhile another program changed or deleted this currency: nothing was saved. The currencies are read again from the file.</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut plus être lu à partir de sa ligne %2. Le programme garde tel quel ce qui suit, et la modification ne peut pas y être placée sans le changer&#xa0;: rien n’a été enregistré. Corrigez ou supprimez cette ligne dans un éditeur de texte.</source>
        <translation>The currency file “%1” can no longer be read from its line %2 on. The program keeps what follows as it stands, and the change cannot be put there without altering it: nothing was saved. Correct or delete that line in a text editor.</translation>
    </message>
    <message>
        <source>Un autre programme a enregistré le fichier des devises «&#xa0;%1&#xa0;» pendant chacune des tentatives d’enregistrement&#xa0;: rien n’a été enregistré. Réessayez une fois cet autre programme fermé.</source>
        <translation>Another program saved the currency file “%1” during each attempt to save it: nothing was saved. Try again once that other program is closed.</translation>
    </message>
    <message>
        <source>Taux : unités pour un euro</source>
        <translation>Rate: units for one euro</translation>
    </message>
    <message>
        <source>Nom de la devise, 4 caractères au plus</source>
        <translation>Currency name, at most 4 characters</translation>
    </message>
    <message>
        <source>Le drapeau de «&#xa0;%1&#xa0;» n’a pas pu être enregistré dans «&#xa0;%2&#xa0;»&#xa0;: %3.</source>
        <translation>The flag of “%1” could not be saved in “%2”: %3.</translation>
    </message>
    <message>
        <source>Le taux&#xa0;: combien d’unités de la devise valent un euro (1,1415 pour le dollar)</source>
        <translation>The rate: how many units of the currency one euro is worth (1.1415 for the dollar)</translation>
    </message>
    <message>
        <source>Le nom de la devise, de 4 caractères au plus, son code par exemple (USD)</source>
        <translation>The name of the currency, 4 characters at most, its code for instance (USD)</translation>
    </message>
    <message>
        <source>Le nombre de décimales des montants convertis dans cette devise</source>
        <translation>The number of decimals of the amounts converted into this currency</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>« %1 » ne peut pas être lu.</source>
        <translation>“%1” cannot be read.</translation>
    </message>
    <message>
        <source>La lecture de « %1 » a échoué.</source>
        <translation>Reading “%1” failed.</translation>
    </message>
    <message>
        <source>HOME n’est pas défini : nommez le dossier du tableau avec --settings DOSSIER/.</source>
        <translation>HOME is not set: name the table’s folder with --settings FOLDER/.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>ECB rate from %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des publications suivantes</source>
        <translation>ECB rate from %1, absent from later publications</translation>
    </message>
    <message>
        <source>Moyenne des taux BCE de %1</source>
        <translation>Mean of the ECB rates in %1</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Fixed euro conversion rate since %1</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro depuis le %1</source>
        <translation>Fixed parity with the euro since %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Rate typed in</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant.</source>
        <translation>“%1” is not an amount.</translation>
    </message>
    <message>
        <source>Le montant « %1 » dépasse les nombres que le programme peut calculer.</source>
        <translation>The amount “%1” is beyond the numbers the program can compute.</translation>
    </message>
    <message>
        <source>Devise inconnue : « %1 » n’est ni une ligne du tableau, ni une devise de la BCE, ni une ancienne devise de l’euro.</source>
        <translation>Unknown currency: “%1” is neither a row of the table, nor an ECB currency, nor a former currency of the euro.</translation>
    </message>
    <message>
        <source>Pas de taux BCE le %1 : l’historique n’a pas de publication de ce jour.</source>
        <translation>No ECB rates on %1: the history holds no publication of that day.</translation>
    </message>
    <message>
        <source>Pas de taux BCE de %1 le %2.</source>
        <translation>No ECB rate for %1 on %2.</translation>
    </message>
    <message>
        <source>%1 omise : pas de taux BCE de cette devise le %2.</source>
        <translation>%1 left out: no ECB rate for this currency on %2.</translation>
    </message>
    <message>
        <source>ligne trop longue, plus de %1 octets</source>
        <translation>line too long, more than %1 bytes</translation>
    </message>
    <message>
        <source>il faut une date, un montant, une devise et, si l’on veut, une devise cible</source>
        <translation>a date, an amount, a currency and, if wanted, a target currency are needed</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ ou JJ/MM/AAAA</source>
        <translation>“%1” is not a date YYYY-MM-DD or DD/MM/YYYY</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant</source>
        <translation>“%1” is not an amount</translation>
    </message>
    <message>
        <source>le montant « %1 » dépasse les nombres que le programme peut calculer</source>
        <translation>the amount “%1” is beyond the numbers the program can compute</translation>
    </message>
    <message>
        <source>devise inconnue : « %1 »</source>
        <translation>unknown currency: “%1”</translation>
    </message>
    <message>
        <source>« %1 » est avant les premiers taux de la BCE, le 04/01/1999</source>
        <translation>“%1” is before the ECB’s first rates, on 04/01/1999</translation>
    </message>
    <message>
        <source>l’historique n’a pas les taux BCE que la règle prend pour le « %1 »</source>
        <translation>the history does not hold the ECB rates the rule uses for “%1”</translation>
    </message>
    <message>
        <source>la période « %1 » n’est pas finie : ses taux ne sont pas tous publiés</source>
        <translation>the period “%1” is not over: its rates are not all published</translation>
    </message>
    <message>
        <source>pas de taux BCE de « %1 » aux jours que la règle prend</source>
        <translation>no ECB rate for “%1” on the days the rule uses</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>option inconnue : « %1 »</source>
        <translation>unknown option: “%1”</translation>
    </message>
    <message>
        <source>l’option « %1 » demande une valeur</source>
        <translation>the option “%1” needs a value</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ</source>
        <translation>“%1” is not a date YYYY-MM-DD</translation>
    </message>
    <message>
        <source>règle inconnue : « %1 » (on-or-before, preceding, same-day, month-average, year-average)</source>
        <translation>unknown rule: “%1” (on-or-before, preceding, same-day, month-average, year-average)</translation>
    </message>
    <message>
        <source>format inconnu : « %1 » (text ou csv)</source>
        <translation>unknown format: “%1” (text or csv)</translation>
    </message>
    <message>
        <source>il faut un montant et une devise</source>
        <translation>an amount and a currency are needed</translation>
    </message>
    <message>
        <source>« %1 » : avec --file, les montants viennent du fichier</source>
        <translation>“%1”: with --file, the amounts come from the file</translation>
    </message>
    <message>
        <source>--date ne va pas avec --file : chaque ligne du fichier a sa date</source>
        <translation>--date does not go with --file: each line of the file has its date</translation>
    </message>
    <message>
        <source>--rule ne va qu’avec --file</source>
        <translation>--rule goes with --file only</translation>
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
        <translation>Usage: varnotel-convert [OPTION]... AMOUNT CURRENCY [CURRENCY]...
   or: varnotel-convert [OPTION]... --file FILE
Converts an amount with Varnotel’s rates: the user’s table, the fixed rates of the euro’s
former currencies, the fixed parities with the euro and the history of the ECB’s rates.
Nothing is written.

Without another currency, the amount is given in euros and in each currency of the table;
each line tells the rate, its day and its origin.

  --settings FOLDER/   the table FOLDER/varnotel.cnf (otherwise varnotel-launch’s)
  --date YYYY-MM-DD    the ECB rates of that day, taken from the history
  --format=csv         a header line, ISO dates and the decimal point
  --file FILE          lines of date, amount, currency[, target currency] (otherwise the euro),
                       separated by “,” or, as a French spreadsheet writes them, by “;”
  --rule RULE          the rates of a line of the file: on-or-before (the last publication
                       up to the date, the default), preceding (the ECB’s working day
                       before the date), same-day, month-average, year-average
  --help               shows this help and exits
  --version            shows the version and exits

Exit status: 0 when everything is converted, 1 for an unknown currency, a day without rates
or a line of the file not converted, 2 for a usage error.
</translation>
    </message>
    <message>
        <source>Pour l’aide : varnotel-convert --help</source>
        <translation>For help: varnotel-convert --help</translation>
    </message>
    <message>
        <source>utilisation : varnotel-search-provider [--settings DOSSIER/] [--idle-seconds N]</source>
        <translation>usage: varnotel-search-provider [--settings FOLDER/] [--idle-seconds N]</translation>
    </message>
    <message>
        <source>pas de bus de session</source>
        <translation>no session bus</translation>
    </message>
    <message>
        <source>les objets de la recherche n’ont pas pu être inscrits sur le bus</source>
        <translation>the search’s objects could not be registered on the bus</translation>
    </message>
    <message>
        <source>un autre programme tient déjà le nom sur le bus</source>
        <translation>another program already holds the name on the bus</translation>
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
        <translation>Serbia and Montenegro</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Tchéquie</source>
        <translation>Czechia</translation>
    </message>
    <message>
        <source>Allemagne</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>Belgique</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>Suisse</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Espagne</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>Finlande</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>Croatie</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Danemark</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Macédoine du Nord</source>
        <translation>North Macedonia</translation>
    </message>
    <message>
        <source>Pays-Bas</source>
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>Islande</source>
        <translation>Iceland</translation>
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
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Roumanie</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Chypre</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Estonie</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Suède</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Lettonie</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Royaume-Uni</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>Pologne</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Norvège</source>
        <translation>Norway</translation>
    </message>
    <message>
        <source>Albanie</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Grèce</source>
        <translation>Greece</translation>
    </message>
    <message>
        <source>Lituanie</source>
        <translation>Lithuania</translation>
    </message>
    <message>
        <source>Slovénie</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Slovaquie</source>
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Bulgarie</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vatican City</translation>
    </message>
    <message>
        <source>Italie</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>Union européenne</source>
        <translation>European Union</translation>
    </message>
    <message>
        <source>Turquie</source>
        <translation>Turkey</translation>
    </message>
    <message>
        <source>Yougoslavie</source>
        <translation>Yugoslavia</translation>
    </message>
    <message>
        <source>Hongrie</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>États-Unis</source>
        <translation>United States</translation>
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
        <translation>Australia</translation>
    </message>
    <message>
        <source>Brésil</source>
        <translation>Brazil</translation>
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
        <translation>Israel</translation>
    </message>
    <message>
        <source>Inde</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Corée du Sud</source>
        <translation>South Korea</translation>
    </message>
    <message>
        <source>Mexique</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Malaisie</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Nouvelle-Zélande</source>
        <translation>New Zealand</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Singapour</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Thaïlande</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Afrique du Sud</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <source>Bosnie-Herzégovine</source>
        <translation>Bosnia and Herzegovina</translation>
    </message>
    <message>
        <source>Cap-Vert</source>
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>Comores</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>Sao Tomé-et-Principe</source>
        <translation>São Tomé and Príncipe</translation>
    </message>
    <message>
        <source>États de l’Union monétaire ouest-africaine</source>
        <translation>States of the West African Monetary Union</translation>
    </message>
    <message>
        <source>États de la Communauté économique et monétaire de l’Afrique centrale</source>
        <translation>States of the Economic and Monetary Community of Central Africa</translation>
    </message>
    <message>
        <source>Collectivités françaises du Pacifique</source>
        <translation>French territories of the Pacific</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help_fr.html</source>
        <translation>help_en.html</translation>
    </message>
    <message>
        <source>Aide de Varnotel</source>
        <translation>Varnotel Help</translation>
    </message>
    <message>
        <source>L’aide n’a pas pu être trouvée&#xa0;: le programme a été installé sans sa page d’aide.</source>
        <translation>Help could not be found: the program was installed without its help page.</translation>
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
        <translation>&amp;Yes</translation>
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
        <translation>%1 history</translation>
    </message>
    <message>
        <source>1 &amp;mois</source>
        <translation>1 &amp;month</translation>
    </message>
    <message>
        <source>1 &amp;an</source>
        <translation>1 &amp;year</translation>
    </message>
    <message>
        <source>&amp;5 ans</source>
        <translation>&amp;5 years</translation>
    </message>
    <message>
        <source>&amp;Tout</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Contre %1 (%2 pour 1 %1)</source>
        <translation>&amp;Compare with %1 (%2 per 1 %1)</translation>
    </message>
    <message>
        <source>&amp;Contre la devise active</source>
        <translation>&amp;Compare with the active currency</translation>
    </message>
    <message>
        <source>Aucun taux publié sur cette période.</source>
        <translation>No rate published in this period.</translation>
    </message>
    <message>
        <source>Plus bas %1 (%2) · plus haut %3 (%4) · dernier %5 (%6)</source>
        <translation>Lowest %1 (%2) · highest %3 (%4) · latest %5 (%6)</translation>
    </message>
    <message>
        <source>%1&#xa0;: pas de taux</source>
        <translation>%1: no rate</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>From %1 to %2</translation>
    </message>
</context>
<context>
    <name>varnotel::CurrencyPicker</name>
    <message>
        <source>fr</source>
        <comment>the ICU locale of this translation</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Choose a currency</translation>
    </message>
    <message>
        <source>&amp;Chercher (code, nom ou pays)&#xa0;:</source>
        <translation>&amp;Search (code, name or country):</translation>
    </message>
    <message>
        <source>Chercher une devise par son code, son nom ou son pays</source>
        <translation>Search for a currency by its code, name or country</translation>
    </message>
    <message>
        <source>Devises</source>
        <translation>Currencies</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Unités pour un euro</source>
        <translation>Units per euro</translation>
    </message>
    <message>
        <source>Origine du taux</source>
        <translation>Origin of the rate</translation>
    </message>
</context>
<context>
    <name>varnotel::DayRatesDialog</name>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Rates for another day</translation>
    </message>
    <message>
        <source>&amp;Jour des taux BCE&#xa0;:</source>
        <translation>&amp;Date of the ECB rates:</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Pas de taux BCE ce jour-là. Prendre ceux du %1 %2&#xa0;?</source>
        <translation>No ECB rates on that day. Take those from %1 %2?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n’est pas une date. Tapez-la par exemple ainsi&#xa0;: %2 ou %3.</source>
        <translation>“%1” is not a date. Type it like this, for example: %2 or %3.</translation>
    </message>
    <message>
        <source>Le %1 est hors de l’historique, qui va du %2 au %3.</source>
        <translation>%1 is outside the history, which runs from %2 to %3.</translation>
    </message>
    <message>
        <source>&amp;Afficher</source>
        <translation>Sh&amp;ow</translation>
    </message>
    <message>
        <source>&amp;Enregistrer ces taux</source>
        <translation>&amp;Save these rates</translation>
    </message>
</context>
<context>
    <name>varnotel::RatesDateLine</name>
    <message>
        <source>Mise à jour…</source>
        <translation>Updating…</translation>
    </message>
    <message>
        <source>BCE %1</source>
        <translation>ECB %1</translation>
    </message>
    <message>
        <source>⚠ périmés</source>
        <translation>⚠ stale</translation>
    </message>
    <message>
        <source>Taux BCE du %1, %2.</source>
        <translation>ECB rates from %1, %2.</translation>
    </message>
    <message>
        <source>Échec de la dernière mise à jour&#xa0;: %1</source>
        <translation>The last update failed: %1</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: mettre à jour</source>
        <translation>F5 or click: update</translation>
    </message>
    <message>
        <source>jour choisi</source>
        <translation>chosen day</translation>
    </message>
    <message>
        <source>Taux BCE du %1, un jour choisi dans l’historique.</source>
        <translation>ECB rates from %1, a day chosen from the history.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux du jour</source>
        <translation>F5 or click: back to today’s rates</translation>
    </message>
    <message>
        <source>à jour</source>
        <translation>up to date</translation>
    </message>
    <message>
        <source>en retard d’un jour ouvré</source>
        <translation>one working day behind</translation>
    </message>
    <message>
        <source>en retard de %1 jours ouvrés</source>
        <translation>%1 working days behind</translation>
    </message>
    <message>
        <source>%1&#xa0;: taux BCE du %2, qu’aucun document plus récent ne donne.</source>
        <translation>%1: ECB rates from %2, which no later document gives.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux enregistrés</source>
        <translation>F5 or click: back to the saved rates</translation>
    </message>
</context>
</TS>
