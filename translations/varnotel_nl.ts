<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="fr">
<context>
    <name>Calculator</name>
    <message>
        <source>Montant</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Point décimal</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Effacer l&apos;entrée</source>
        <translation>Invoer wissen</translation>
    </message>
    <message>
        <source>Diviser</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Moins</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Égal</source>
        <translation>Is gelijk aan</translation>
    </message>
    <message>
        <source>Pour cent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Calculatrice</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>L&apos;impression a échoué : l&apos;imprimante « %1 » n&apos;a pas pu imprimer la liste des montants.</source>
        <translation>Afdrukken mislukt: de printer ‘%1’ kon de lijst met bedragen niet afdrukken.</translation>
    </message>
    <message>
        <source>La commande «&#xa0;%1&#xa0;» n’est pas disponible&#xa0;: son module n’a pas pu être chargé.
%2</source>
        <translation>De opdracht ‘%1’ is niet beschikbaar: de module ervan kon niet worden geladen.
%2</translation>
    </message>
    <message>
        <source>Aucun taux n’a été changé.</source>
        <translation>Er is geen koers gewijzigd.</translation>
    </message>
    <message>
        <source>Mettre à jour les taux</source>
        <translation>Koersen bijwerken</translation>
    </message>
    <message>
        <source>Importer des taux</source>
        <translation>Koersen importeren</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» ne peut pas être joint&#xa0;: vérifiez la connexion au réseau.</source>
        <translation>De koersserver ‘%1’ is niet bereikbaar: controleer de netwerkverbinding.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a répondu par l’erreur %2.</source>
        <translation>De koersserver ‘%1’ antwoordde met fout %2.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas répondu dans les %2 secondes.</source>
        <translation>De koersserver ‘%1’ antwoordde niet binnen %2 seconden.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» renvoie vers une adresse non sécurisée («&#xa0;%2&#xa0;»), qui a été refusée.</source>
        <translation>De koersserver ‘%1’ verwijst door naar een onbeveiligd adres (‘%2’), dat is geweigerd.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au serveur des taux «&#xa0;%1&#xa0;» a échoué&#xa0;: %2.</source>
        <translation>De beveiligde verbinding met de koersserver ‘%1’ is mislukt: %2.</translation>
    </message>
    <message>
        <source>Les taux n’ont pas pu être obtenus de «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>De koersen konden niet worden opgehaald van ‘%1’: %2.</translation>
    </message>
    <message>
        <source>Ce document n’est pas un document de taux de la BCE (XML ou CSV).</source>
        <translation>Dit document is geen koersdocument van de ECB (XML of CSV).</translation>
    </message>
    <message>
        <source>Le document ne contient aucun taux.</source>
        <translation>Het document bevat geen enkele koers.</translation>
    </message>
    <message>
        <source>Le document contient un taux inutilisable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être un nombre positif et fini.</source>
        <translation>Het document bevat een onbruikbare koers (‘%1’): een koers moet een positief, eindig getal zijn.</translation>
    </message>
    <message>
        <source>L’adresse des taux «&#xa0;%1&#xa0;» (VARNOTEL_RATES_URL) n’est pas une adresse http ou https.</source>
        <translation>Het koersadres ‘%1’ (VARNOTEL_RATES_URL) is geen http- of https-adres.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu.</source>
        <translation>Het bestand ‘%1’ kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Aucune devise du tableau ne figure parmi les taux BCE du %1&#xa0;: rien n’a été changé.</source>
        <translation>Geen enkele valuta van de tabel staat in de ECB-koersen van %1: er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Taux BCE du %1 enregistrés.</source>
        <translation>ECB-koersen van %1 opgeslagen.</translation>
    </message>
    <message>
        <source>Devises qui gardent leur taux&#xa0;: %1.</source>
        <translation>Valuta&apos;s die hun koers behouden: %1.</translation>
    </message>
    <message>
        <source>La date des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>De datum van de koersen kon niet worden opgeslagen in ‘%1’: %2.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>ECB-koersen van %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: ce n’est pas le module attendu</source>
        <translation>%1: niet de verwachte module</translation>
    </message>
    <message>
        <source>Le document est trop grand pour être un document de taux (plus de 16 Mio, de 10&#xa0;000 jours ou de 256 devises par jour).</source>
        <translation>Het document is te groot voor een koersdocument (meer dan 16 MiB, 10.000 dagen of 256 valuta&apos;s per dag).</translation>
    </message>
    <message>
        <source>Le document est daté du %1&#xa0;: les taux de la BCE commencent le 04/01/1999 et ne peuvent pas être datés d’après demain.</source>
        <translation>Het document is gedateerd op %1: de koersen van de ECB beginnen op 04-01-1999 en kunnen niet na morgen gedateerd zijn.</translation>
    </message>
    <message>
        <source>Le document contient un taux invraisemblable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être compris entre 0,000001 et 1&#xa0;000&#xa0;000&#xa0;000 unités pour un euro.</source>
        <translation>Het document bevat een onwaarschijnlijke koers (‘%1’): een koers moet tussen 0,000001 en 1.000.000.000 eenheden per euro liggen.</translation>
    </message>
    <message>
        <source>Le document donne deux fois le taux de «&#xa0;%1&#xa0;» le même jour.</source>
        <translation>Het document geeft de koers van ‘%1’ twee keer op dezelfde dag.</translation>
    </message>
    <message>
        <source>Jours illisibles ou invraisemblables laissés de côté&#xa0;: %1.</source>
        <translation>Overgeslagen onleesbare of onwaarschijnlijke dagen: %1.</translation>
    </message>
    <message>
        <source>L’historique des taux n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>De koersgeschiedenis kon niet worden opgeslagen in ‘%1’: %2.</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Taux changés&#xa0;:</source>
        <translation>Gewijzigde koersen:</translation>
    </message>
    <message>
        <source>Taux inchangés&#xa0;: %1.</source>
        <translation>Ongewijzigde koersen: %1.</translation>
    </message>
    <message>
        <source>Taux fixes de conversion en euro&#xa0;: %1.</source>
        <translation>Vaste omrekeningskoersen naar de euro: %1.</translation>
    </message>
    <message>
        <source>Devises absentes de ce document, qui gardent leur dernier taux BCE&#xa0;: %1.</source>
        <translation>Valuta&apos;s die in dit document ontbreken en hun laatste ECB-koers behouden: %1.</translation>
    </message>
    <message>
        <source>Ces taux sont du %1, plus anciens que des taux du %2 du tableau.
Remplacer les taux plus récents par ces taux plus anciens&#xa0;?</source>
        <translation>Deze koersen zijn van %1, ouder dan koersen van %2 in de tabel.
De nieuwere koersen door deze oudere vervangen?</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <comment>the origin of one rate</comment>
        <translation>ECB-koers van %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des documents suivants</source>
        <translation>ECB-koers van %1, ontbreekt in latere documenten</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Vaste omrekeningskoers naar de euro sinds %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Ingevoerde koers</translation>
    </message>
    <message>
        <source>Ce fichier zip est endommagé ou incomplet.</source>
        <translation>Dit zipbestand is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plus de 8 fichiers&#xa0;: ce n’est pas un fichier de taux de la BCE.</source>
        <translation>Dit zipbestand bevat meer dan 8 bestanden: het is geen koersbestand van de ECB.</translation>
    </message>
    <message>
        <source>Le document de ce fichier zip dépasse 16 Mio une fois décompressé.</source>
        <translation>Het document in dit zipbestand is uitgepakt groter dan 16 MiB.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient un chemin dangereux («&#xa0;..&#xa0;» ou un chemin absolu).</source>
        <translation>Dit zipbestand bevat een gevaarlijk pad (‘..’ of een absoluut pad).</translation>
    </message>
    <message>
        <source>Ce fichier zip est protégé par un mot de passe.</source>
        <translation>Dit zipbestand is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Ce fichier zip ne contient aucun document de taux (CSV ou XML).</source>
        <translation>Dit zipbestand bevat geen koersdocument (CSV of XML).</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plusieurs documents (CSV ou XML) au lieu d’un seul.</source>
        <translation>Dit zipbestand bevat meerdere documenten (CSV of XML) in plaats van één.</translation>
    </message>
    <message>
        <source>Taux de la BCE (*.xml *.csv *.zip);;Tous les fichiers (*)</source>
        <translation>ECB-koersen (*.xml *.csv *.zip);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>L’historique des taux est vide ou illisible.</source>
        <translation>De koersgeschiedenis is leeg of onleesbaar.</translation>
    </message>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Koersen van een andere dag</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas envoyé l’en-tête de sa réponse dans les %2 secondes&#xa0;: la mise à jour a été abandonnée.</source>
        <translation>De koersserver ‘%1’ heeft de headers van zijn antwoord niet binnen %2 seconden verzonden: het bijwerken is afgebroken.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a envoyé une réponse compressée («&#xa0;%2&#xa0;») alors qu’une réponse non compressée était demandée&#xa0;: elle n’a pas été lue.</source>
        <translation>De koersserver ‘%1’ heeft een gecomprimeerd antwoord (‘%2’) verzonden, terwijl om een ongecomprimeerd antwoord was gevraagd: het is niet gelezen.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a coupé la connexion avant la fin du document (%2 octets reçus sur les %3 annoncés).</source>
        <translation>De koersserver ‘%1’ heeft de verbinding verbroken vóór het einde van het document (%2 van de %3 aangekondigde bytes ontvangen).</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Aucune devise</source>
        <translation>Geen valuta</translation>
    </message>
    <message>
        <source>incalculable</source>
        <translation>niet te berekenen</translation>
    </message>
    <message>
        <source>Copier le montant</source>
        <translation>Bedrag kopiëren</translation>
    </message>
    <message>
        <source>Coller un montant</source>
        <translation>Bedrag plakken</translation>
    </message>
    <message>
        <source>Imprimer les montants</source>
        <translation>Bedragen afdrukken</translation>
    </message>
    <message>
        <source>Ouvrir la calculatrice du système</source>
        <translation>Rekenmachine van het systeem openen</translation>
    </message>
    <message>
        <source>Mettre à jour automatiquement</source>
        <translation>Automatisch bijwerken</translation>
    </message>
    <message>
        <source>Attendu&#xa0;: les taux du jour de la BCE (eurofxref-daily.xml), l’un de ses fichiers CSV (eurofxref.csv, eurofxref-hist.csv) ou une archive zip qui en contient un.</source>
        <translation>Verwacht: de dagkoersen van de ECB (eurofxref-daily.xml), een van haar CSV-bestanden (eurofxref.csv, eurofxref-hist.csv) of een zip-archief dat er een bevat.</translation>
    </message>
    <message>
        <source>Historique de %1</source>
        <translation>Koersverloop van %1</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Koersverloop</translation>
    </message>
    <message>
        <source>L’impression a échoué&#xa0;: l’imprimante «&#xa0;%1&#xa0;» n’a pas pu imprimer le graphique.</source>
        <translation>Afdrukken mislukt: de printer ‘%1’ kon de grafiek niet afdrukken.</translation>
    </message>
    <message>
        <source>Parités fixes avec l’euro&#xa0;: %1.</source>
        <translation>Vaste pariteiten met de euro: %1.</translation>
    </message>
    <message>
        <source>Sa ligne %1 n’a pas autant de champs que son en-tête.</source>
        <translation>Regel %1 heeft niet evenveel velden als de kopregel.</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne commence pas par une date.</source>
        <translation>Regel %1 begint niet met een datum.</translation>
    </message>
    <message>
        <source>Sa ligne %1 est datée du %2, hors des jours de la BCE (du 04/01/1999 à demain).</source>
        <translation>Regel %1 is gedateerd op %2, buiten de dagen van de ECB (van 04-01-1999 tot morgen).</translation>
    </message>
    <message>
        <source>Sa ligne %1 contient un taux inutilisable («&#xa0;%2&#xa0;»).</source>
        <translation>Regel %1 bevat een onbruikbare koers (‘%2’).</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne donne aucun taux.</source>
        <translation>Regel %1 geeft geen enkele koers.</translation>
    </message>
    <message>
        <source>Il ne peut pas être ouvert&#xa0;: %1.</source>
        <translation>Het bestand kan niet worden geopend: %1.</translation>
    </message>
    <message>
        <source>Il dépasse 16 Mio ou 256 devises.</source>
        <translation>Het bestand is groter dan 16 MiB of 256 valuta’s.</translation>
    </message>
    <message>
        <source>Sa première ligne n’est pas l’en-tête «&#xa0;Date,USD,JPY,…&#xa0;» d’un historique de la BCE.</source>
        <translation>De eerste regel is niet de kopregel ‘Date,USD,JPY,…’ van een koersgeschiedenis van de ECB.</translation>
    </message>
    <message>
        <source>Son en-tête nomme deux fois la devise «&#xa0;%1&#xa0;».</source>
        <translation>De kopregel noemt de valuta ‘%1’ twee keer.</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: il a été laissé tel quel, sans les jours de ce document. %2</source>
        <translation>De koersgeschiedenis ‘%1’ kon niet worden gelezen: deze is ongewijzigd gelaten, zonder de dagen van dit document. %2</translation>
    </message>
    <message>
        <source>il dépasse 64 Kio</source>
        <translation>het is groter dan 64 KiB</translation>
    </message>
    <message>
        <source>il contient un octet nul, ce n’est pas un texte</source>
        <translation>het bevat een nulbyte, het is geen tekst</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: ce fichier ne peut pas être lu (%2), et le récrire perdrait ce qu’il contient. Corrigez-le ou supprimez-le dans un éditeur de texte.</source>
        <translation>Kan de opties niet opslaan in ‘%1’: dat bestand kan niet worden gelezen (%2), en het opnieuw schrijven zou verliezen wat erin staat. Verbeter of verwijder het in een teksteditor.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Kan de opties niet opslaan in ‘%1’: %2</translation>
    </message>
    <message>
        <source>&amp;Historique de %1…</source>
        <translation>Koers&amp;verloop van %1…</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez une devise pour en ajouter une autre.</source>
        <translation>Alle 19 valutarijen zijn in gebruik: verwijder een valuta om een andere toe te voegen.</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>C&amp;oller</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Ca&amp;lculatrice</source>
        <translation>&amp;Rekenmachine</translation>
    </message>
    <message>
        <source>&amp;Modifier la devise…</source>
        <translation>Valuta &amp;bewerken…</translation>
    </message>
    <message>
        <source>Mettre à jour les &amp;taux</source>
        <translation>Koersen bij&amp;werken</translation>
    </message>
    <message>
        <source>Impo&amp;rter des taux…</source>
        <translation>Koersen &amp;importeren…</translation>
    </message>
    <message>
        <source>Taux d’une autre &amp;date…</source>
        <translation>Koersen van een andere &amp;dag…</translation>
    </message>
    <message>
        <source>Mettre à jour a&amp;utomatiquement</source>
        <translation>Au&amp;tomatisch bijwerken</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation>&amp;Over Varnotel</translation>
    </message>
    <message>
        <source>La provenance des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>De herkomst van de koersen kon niet worden opgeslagen in ‘%1’: %2.</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Valuta kiezen</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez-en une, ou choisissez la devise sur une ligne occupée pour la remplacer.</source>
        <translation>Alle 19 valutarijen zijn bezet: verwijder er een, of kies de valuta op een bezette rij om die te vervangen.</translation>
    </message>
    <message>
        <source>Choi&amp;sir une devise…</source>
        <translation>Va&amp;luta kiezen…</translation>
    </message>
    <message>
        <source>il est bien trop grand pour un tel fichier</source>
        <translation>het is veel te groot voor zo’n bestand</translation>
    </message>
    <message>
        <source>son contenu n’est pas celui d’un tel fichier</source>
        <translation>de inhoud is niet die van zo’n bestand</translation>
    </message>
    <message>
        <source>il ne se lit plus à partir de sa ligne %1</source>
        <translation>het is vanaf regel %1 niet meer leesbaar</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Het valutabestand ‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la date des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Het bestand met de datum van de koersen ‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la provenance des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Het bestand met de herkomst van de koersen ‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>De koersgeschiedenis ‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>Le fichier des options «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Het optiebestand ‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>⚠ fichiers illisibles</source>
        <translation>⚠ onleesbare bestanden</translation>
    </message>
    <message>
        <source>⚠ fichier illisible</source>
        <translation>⚠ onleesbaar bestand</translation>
    </message>
    <message>
        <source>Re&amp;venir aux taux enregistrés</source>
        <translation>T&amp;erug naar de opgeslagen koersen</translation>
    </message>
    <message>
        <source>Le fichier des drapeaux des lignes «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>Het bestand met de vlaggen van de rijen ‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et l’UMOA</source>
        <translation>Vaste pariteit met de euro, vastgesteld door het akkoord over monetaire samenwerking tussen Frankrijk en de UMOA</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et la CEMAC</source>
        <translation>Vaste pariteit met de euro, vastgesteld door het akkoord over monetaire samenwerking tussen Frankrijk en de CEMAC</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et les Comores</source>
        <translation>Vaste pariteit met de euro, vastgesteld door het akkoord over monetaire samenwerking tussen Frankrijk en de Comoren</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération de change entre le Portugal et le Cap-Vert</source>
        <translation>Vaste pariteit met de euro, vastgesteld door het akkoord over wisselkoerssamenwerking tussen Portugal en Kaapverdië</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’État français</source>
        <translation>Vaste pariteit met de euro, vastgesteld door de Franse staat</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par la loi sur la Banque centrale de Bosnie-Herzégovine</source>
        <translation>Vaste pariteit met de euro, vastgesteld door de wet op de Centrale Bank van Bosnië en Herzegovina</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération économique entre le Portugal et Sao Tomé-et-Principe</source>
        <translation>Vaste pariteit met de euro, vastgesteld door het akkoord over economische samenwerking tussen Portugal en Sao Tomé en Principe</translation>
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
        <translation>Gebruik: varnotel [MAP/]
Rekenmachine voor het omrekenen tussen de euro en valuta&apos;s naar keuze.

De valuta&apos;s worden opgeslagen in het bestand varnotel.cnf van de huidige map.
Een tekst op de opdrachtregel wordt ongewijzigd voor die naam gezet:
‘varnotel ~/valuta/’ gebruikt het bestand ~/valuta/varnotel.cnf.

  --help     deze hulp tonen en afsluiten
  --version  de versie tonen en afsluiten
</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>permission refusée</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>le dossier n’existe pas</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>un élément du chemin n’est pas un dossier</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>le fichier est un dossier</source>
        <translation>het bestand is een map</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>bestandsnaam te lang</translation>
    </message>
    <message>
        <source>trop de liens symboliques dans le chemin</source>
        <translation>te veel symbolische koppelingen in het pad</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>bestand te groot</translation>
    </message>
    <message>
        <source>erreur d’entrée-sortie sur le disque</source>
        <translation>invoer-/uitvoerfout op de schijf</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>te veel geopende bestanden</translation>
    </message>
    <message>
        <source>fichier ou disque occupé</source>
        <translation>bestand of schijf bezet</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>schijfquotum overschreden</translation>
    </message>
    <message>
        <source>Nombre de décimales</source>
        <translation>Aantal decimalen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Suppr.</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les devises dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Kan de valuta&apos;s niet opslaan in ‘%1’: %2</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire (périphérique, tube nommé ou socket)</source>
        <translation>het is geen gewoon bestand (apparaat, named pipe of socket)</translation>
    </message>
    <message>
        <source>Le taux «&#xa0;%1&#xa0;» dépasse les limites d’un nombre et ne pourrait pas être relu&#xa0;: rien n’a été enregistré.</source>
        <translation>De koers ‘%1’ valt buiten het bereik van een getal en zou niet opnieuw gelezen kunnen worden: er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps rempli les 19 lignes de devises&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Een ander programma heeft intussen alle 19 valutarijen gevuld: er is niets opgeslagen. De valuta&apos;s worden opnieuw uit het bestand gelezen.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps modifié ou supprimé cette devise&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Een ander programma heeft deze valuta intussen gewijzigd of verwijderd: er is niets opgeslagen. De valuta&apos;s worden opnieuw uit het bestand gelezen.</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut plus être lu à partir de sa ligne %2. Le programme garde tel quel ce qui suit, et la modification ne peut pas y être placée sans le changer&#xa0;: rien n’a été enregistré. Corrigez ou supprimez cette ligne dans un éditeur de texte.</source>
        <translation>Het valutabestand ‘%1’ is vanaf regel %2 niet meer leesbaar. Het programma laat wat daarna komt ongewijzigd, en de wijziging kan er niet in worden geplaatst zonder dat te veranderen: er is niets opgeslagen. Verbeter of verwijder die regel in een teksteditor.</translation>
    </message>
    <message>
        <source>Un autre programme a enregistré le fichier des devises «&#xa0;%1&#xa0;» pendant chacune des tentatives d’enregistrement&#xa0;: rien n’a été enregistré. Réessayez une fois cet autre programme fermé.</source>
        <translation>Een ander programma heeft het valutabestand ‘%1’ tijdens elke poging om het op te slaan zelf opgeslagen: er is niets opgeslagen. Probeer het opnieuw zodra dat andere programma gesloten is.</translation>
    </message>
    <message>
        <source>Taux : unités pour un euro</source>
        <translation>Koers: eenheden voor één euro</translation>
    </message>
    <message>
        <source>Nom de la devise, 4 caractères au plus</source>
        <translation>Naam van de valuta, hoogstens 4 tekens</translation>
    </message>
    <message>
        <source>Le drapeau de «&#xa0;%1&#xa0;» n’a pas pu être enregistré dans «&#xa0;%2&#xa0;»&#xa0;: %3.</source>
        <translation>De vlag van ‘%1’ kon niet worden opgeslagen in ‘%2’: %3.</translation>
    </message>
    <message>
        <source>Le taux&#xa0;: combien d’unités de la devise valent un euro (1,1415 pour le dollar)</source>
        <translation>De koers: hoeveel eenheden van de valuta één euro waard is (1,1415 voor de dollar)</translation>
    </message>
    <message>
        <source>Le nom de la devise, de 4 caractères au plus, son code par exemple (USD)</source>
        <translation>De naam van de valuta, hoogstens 4 tekens, bijvoorbeeld haar code (USD)</translation>
    </message>
    <message>
        <source>Le nombre de décimales des montants convertis dans cette devise</source>
        <translation>Het aantal decimalen van de bedragen die in deze valuta worden omgerekend</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>« %1 » ne peut pas être lu.</source>
        <translation>‘%1’ kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>La lecture de « %1 » a échoué.</source>
        <translation>Het lezen van ‘%1’ is mislukt.</translation>
    </message>
    <message>
        <source>HOME n’est pas défini : nommez le dossier du tableau avec --settings DOSSIER/.</source>
        <translation>HOME is niet ingesteld: geef de map van de tabel op met --settings MAP/.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>ECB-koers van %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des publications suivantes</source>
        <translation>ECB-koers van %1, ontbreekt in latere publicaties</translation>
    </message>
    <message>
        <source>Moyenne des taux BCE de %1</source>
        <translation>Gemiddelde van de ECB-koersen van %1</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Vaste omrekeningskoers naar de euro sinds %1</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro depuis le %1</source>
        <translation>Vaste pariteit met de euro sinds %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Ingevoerde koers</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant.</source>
        <translation>‘%1’ is geen bedrag.</translation>
    </message>
    <message>
        <source>Le montant « %1 » dépasse les nombres que le programme peut calculer.</source>
        <translation>Het bedrag ‘%1’ valt buiten de getallen die het programma kan berekenen.</translation>
    </message>
    <message>
        <source>Devise inconnue : « %1 » n’est ni une ligne du tableau, ni une devise de la BCE, ni une ancienne devise de l’euro.</source>
        <translation>Onbekende valuta: ‘%1’ is geen rij van de tabel, geen valuta van de ECB en geen vroegere valuta van de euro.</translation>
    </message>
    <message>
        <source>Pas de taux BCE le %1 : l’historique n’a pas de publication de ce jour.</source>
        <translation>Geen ECB-koersen op %1: de geschiedenis heeft geen publicatie van die dag.</translation>
    </message>
    <message>
        <source>Pas de taux BCE de %1 le %2.</source>
        <translation>Geen ECB-koers voor %1 op %2.</translation>
    </message>
    <message>
        <source>%1 omise : pas de taux BCE de cette devise le %2.</source>
        <translation>%1 weggelaten: geen ECB-koers van deze valuta op %2.</translation>
    </message>
    <message>
        <source>ligne trop longue, plus de %1 octets</source>
        <translation>regel te lang, meer dan %1 bytes</translation>
    </message>
    <message>
        <source>il faut une date, un montant, une devise et, si l’on veut, une devise cible</source>
        <translation>nodig zijn een datum, een bedrag, een valuta en eventueel een doelvaluta</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ ou JJ/MM/AAAA</source>
        <translation>‘%1’ is geen datum JJJJ-MM-DD of DD/MM/JJJJ</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant</source>
        <translation>‘%1’ is geen bedrag</translation>
    </message>
    <message>
        <source>le montant « %1 » dépasse les nombres que le programme peut calculer</source>
        <translation>het bedrag ‘%1’ valt buiten de getallen die het programma kan berekenen</translation>
    </message>
    <message>
        <source>devise inconnue : « %1 »</source>
        <translation>onbekende valuta: ‘%1’</translation>
    </message>
    <message>
        <source>« %1 » est avant les premiers taux de la BCE, le 04/01/1999</source>
        <translation>‘%1’ ligt vóór de eerste koersen van de ECB, op 04-01-1999</translation>
    </message>
    <message>
        <source>l’historique n’a pas les taux BCE que la règle prend pour le « %1 »</source>
        <translation>de geschiedenis heeft niet de ECB-koersen die de regel voor ‘%1’ gebruikt</translation>
    </message>
    <message>
        <source>la période « %1 » n’est pas finie : ses taux ne sont pas tous publiés</source>
        <translation>de periode ‘%1’ is niet voorbij: de koersen ervan zijn niet allemaal gepubliceerd</translation>
    </message>
    <message>
        <source>pas de taux BCE de « %1 » aux jours que la règle prend</source>
        <translation>geen ECB-koers voor ‘%1’ op de dagen die de regel gebruikt</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>option inconnue : « %1 »</source>
        <translation>onbekende optie: ‘%1’</translation>
    </message>
    <message>
        <source>l’option « %1 » demande une valeur</source>
        <translation>de optie ‘%1’ vereist een waarde</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ</source>
        <translation>‘%1’ is geen datum JJJJ-MM-DD</translation>
    </message>
    <message>
        <source>règle inconnue : « %1 » (on-or-before, preceding, same-day, month-average, year-average)</source>
        <translation>onbekende regel: ‘%1’ (on-or-before, preceding, same-day, month-average, year-average)</translation>
    </message>
    <message>
        <source>format inconnu : « %1 » (text ou csv)</source>
        <translation>onbekende indeling: ‘%1’ (text of csv)</translation>
    </message>
    <message>
        <source>il faut un montant et une devise</source>
        <translation>nodig zijn een bedrag en een valuta</translation>
    </message>
    <message>
        <source>« %1 » : avec --file, les montants viennent du fichier</source>
        <translation>‘%1’: met --file komen de bedragen uit het bestand</translation>
    </message>
    <message>
        <source>--date ne va pas avec --file : chaque ligne du fichier a sa date</source>
        <translation>--date gaat niet samen met --file: elke regel van het bestand heeft zijn datum</translation>
    </message>
    <message>
        <source>--rule ne va qu’avec --file</source>
        <translation>--rule gaat alleen samen met --file</translation>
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
        <translation>Gebruik: varnotel-convert [OPTIE]... BEDRAG VALUTA [VALUTA]...
     of: varnotel-convert [OPTIE]... --file BESTAND
Rekent een bedrag om met de koersen van Varnotel: de tabel van de gebruiker, de vaste koersen
van de vroegere valuta&apos;s van de euro, de vaste pariteiten met de euro en de geschiedenis van
de ECB-koersen. Er wordt niets geschreven.

Zonder andere valuta wordt het bedrag gegeven in euro en in elke valuta van de tabel;
elke regel noemt de koers, de dag ervan en de herkomst.

  --settings MAP/      de tabel MAP/varnotel.cnf (anders die van varnotel-launch)
  --date JJJJ-MM-DD    de ECB-koersen van die dag, uit de geschiedenis
  --format=csv         een kopregel, ISO-datums en de decimale punt
  --file BESTAND       regels met datum, bedrag, valuta[, doelvaluta] (anders de euro),
                       gescheiden door ‘,’ of, zoals een Frans rekenblad, door ‘;’
  --rule REGEL         de koersen van een regel van het bestand: on-or-before (de laatste
                       publicatie tot de datum, standaard), preceding (de werkdag van de
                       ECB vóór de datum), same-day, month-average, year-average
  --help               toont deze hulp en stopt
  --version            toont de versie en stopt

Afsluitcode: 0 als alles is omgerekend, 1 bij een onbekende valuta, een dag zonder koersen of
een niet omgerekende regel van het bestand, 2 bij een gebruiksfout.
</translation>
    </message>
    <message>
        <source>Pour l’aide : varnotel-convert --help</source>
        <translation>Voor hulp: varnotel-convert --help</translation>
    </message>
    <message>
        <source>utilisation : varnotel-search-provider [--settings DOSSIER/] [--idle-seconds N]</source>
        <translation>gebruik: varnotel-search-provider [--settings MAP/] [--idle-seconds N]</translation>
    </message>
    <message>
        <source>pas de bus de session</source>
        <translation>geen sessiebus</translation>
    </message>
    <message>
        <source>les objets de la recherche n’ont pas pu être inscrits sur le bus</source>
        <translation>de objecten van het zoeken konden niet op de bus worden geregistreerd</translation>
    </message>
    <message>
        <source>un autre programme tient déjà le nom sur le bus</source>
        <translation>een ander programma gebruikt de naam op de bus al</translation>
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
        <translation>Oostenrijk</translation>
    </message>
    <message>
        <source>Serbie-et-Monténégro</source>
        <translation>Servië en Montenegro</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Tchéquie</source>
        <translation>Tsjechië</translation>
    </message>
    <message>
        <source>Allemagne</source>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>Belgique</source>
        <translation>België</translation>
    </message>
    <message>
        <source>Suisse</source>
        <translation>Zwitserland</translation>
    </message>
    <message>
        <source>Espagne</source>
        <translation>Spanje</translation>
    </message>
    <message>
        <source>Finlande</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>Croatie</source>
        <translation>Kroatië</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>Danemark</source>
        <translation>Denemarken</translation>
    </message>
    <message>
        <source>Macédoine du Nord</source>
        <translation>Noord-Macedonië</translation>
    </message>
    <message>
        <source>Pays-Bas</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>Islande</source>
        <translation>IJsland</translation>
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
        <translation>Ierland</translation>
    </message>
    <message>
        <source>Roumanie</source>
        <translation>Roemenië</translation>
    </message>
    <message>
        <source>Chypre</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Estonie</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Suède</source>
        <translation>Zweden</translation>
    </message>
    <message>
        <source>Lettonie</source>
        <translation>Letland</translation>
    </message>
    <message>
        <source>Royaume-Uni</source>
        <translation>Verenigd Koninkrijk</translation>
    </message>
    <message>
        <source>Pologne</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Norvège</source>
        <translation>Noorwegen</translation>
    </message>
    <message>
        <source>Albanie</source>
        <translation>Albanië</translation>
    </message>
    <message>
        <source>Grèce</source>
        <translation>Griekenland</translation>
    </message>
    <message>
        <source>Lituanie</source>
        <translation>Litouwen</translation>
    </message>
    <message>
        <source>Slovénie</source>
        <translation>Slovenië</translation>
    </message>
    <message>
        <source>Slovaquie</source>
        <translation>Slowakije</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Bulgarie</source>
        <translation>Bulgarije</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vaticaanstad</translation>
    </message>
    <message>
        <source>Italie</source>
        <translation>Italië</translation>
    </message>
    <message>
        <source>Union européenne</source>
        <translation>Europese Unie</translation>
    </message>
    <message>
        <source>Turquie</source>
        <translation>Turkije</translation>
    </message>
    <message>
        <source>Yougoslavie</source>
        <translation>Joegoslavië</translation>
    </message>
    <message>
        <source>Hongrie</source>
        <translation>Hongarije</translation>
    </message>
    <message>
        <source>États-Unis</source>
        <translation>Verenigde Staten</translation>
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
        <translation>Australië</translation>
    </message>
    <message>
        <source>Brésil</source>
        <translation>Brazilië</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Indonésie</source>
        <translation>Indonesië</translation>
    </message>
    <message>
        <source>Israël</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Inde</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Corée du Sud</source>
        <translation>Zuid-Korea</translation>
    </message>
    <message>
        <source>Mexique</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Malaisie</source>
        <translation>Maleisië</translation>
    </message>
    <message>
        <source>Nouvelle-Zélande</source>
        <translation>Nieuw-Zeeland</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipijnen</translation>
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
        <translation>Zuid-Afrika</translation>
    </message>
    <message>
        <source>Bosnie-Herzégovine</source>
        <translation>Bosnië en Herzegovina</translation>
    </message>
    <message>
        <source>Cap-Vert</source>
        <translation>Kaapverdië</translation>
    </message>
    <message>
        <source>Comores</source>
        <translation>Comoren</translation>
    </message>
    <message>
        <source>Sao Tomé-et-Principe</source>
        <translation>Sao Tomé en Principe</translation>
    </message>
    <message>
        <source>États de l’Union monétaire ouest-africaine</source>
        <translation>Staten van de West-Afrikaanse Monetaire Unie</translation>
    </message>
    <message>
        <source>États de la Communauté économique et monétaire de l’Afrique centrale</source>
        <translation>Staten van de Economische en Monetaire Gemeenschap van Centraal-Afrika</translation>
    </message>
    <message>
        <source>Collectivités françaises du Pacifique</source>
        <translation>Franse gebieden in de Stille Oceaan</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help_fr.html</source>
        <translation>help_nl.html</translation>
    </message>
    <message>
        <source>Aide de Varnotel</source>
        <translation>Help voor Varnotel</translation>
    </message>
    <message>
        <source>L’aide n’a pas pu être trouvée&#xa0;: le programme a été installé sans sa page d’aide.</source>
        <translation>De help is niet gevonden: het programma is zonder zijn helppagina geïnstalleerd.</translation>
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
        <translation>&amp;Nee</translation>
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
        <translation>Koersverloop van %1</translation>
    </message>
    <message>
        <source>1 &amp;mois</source>
        <translation>1 &amp;maand</translation>
    </message>
    <message>
        <source>1 &amp;an</source>
        <translation>1 &amp;jaar</translation>
    </message>
    <message>
        <source>&amp;5 ans</source>
        <translation>&amp;5 jaar</translation>
    </message>
    <message>
        <source>&amp;Tout</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>&amp;Contre %1 (%2 pour 1 %1)</source>
        <translation>&amp;Tegen %1 (%2 per 1 %1)</translation>
    </message>
    <message>
        <source>&amp;Contre la devise active</source>
        <translation>&amp;Tegen de actieve valuta</translation>
    </message>
    <message>
        <source>Aucun taux publié sur cette période.</source>
        <translation>In deze periode is geen koers gepubliceerd.</translation>
    </message>
    <message>
        <source>Plus bas %1 (%2) · plus haut %3 (%4) · dernier %5 (%6)</source>
        <translation>Laagste %1 (%2) · hoogste %3 (%4) · laatste %5 (%6)</translation>
    </message>
    <message>
        <source>%1&#xa0;: pas de taux</source>
        <translation>%1: geen koers</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>Van %1 tot %2</translation>
    </message>
</context>
<context>
    <name>varnotel::CurrencyPicker</name>
    <message>
        <source>fr</source>
        <comment>the ICU locale of this translation</comment>
        <translation>nl</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Valuta kiezen</translation>
    </message>
    <message>
        <source>&amp;Chercher (code, nom ou pays)&#xa0;:</source>
        <translation>&amp;Zoeken (code, naam of land):</translation>
    </message>
    <message>
        <source>Chercher une devise par son code, son nom ou son pays</source>
        <translation>Een valuta zoeken op code, naam of land</translation>
    </message>
    <message>
        <source>Devises</source>
        <translation>Valuta&apos;s</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Unités pour un euro</source>
        <translation>Eenheden per euro</translation>
    </message>
    <message>
        <source>Origine du taux</source>
        <translation>Herkomst van de koers</translation>
    </message>
</context>
<context>
    <name>varnotel::DayRatesDialog</name>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Koersen van een andere dag</translation>
    </message>
    <message>
        <source>&amp;Jour des taux BCE&#xa0;:</source>
        <translation>&amp;Dag van de ECB-koersen:</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Pas de taux BCE ce jour-là. Prendre ceux du %1 %2&#xa0;?</source>
        <translation>Geen ECB-koersen op die dag. De koersen van %1 %2 gebruiken?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n’est pas une date. Tapez-la par exemple ainsi&#xa0;: %2 ou %3.</source>
        <translation>‘%1’ is geen datum. Typ de datum bijvoorbeeld zo: %2 of %3.</translation>
    </message>
    <message>
        <source>Le %1 est hors de l’historique, qui va du %2 au %3.</source>
        <translation>%1 valt buiten de koersgeschiedenis, die loopt van %2 tot %3.</translation>
    </message>
    <message>
        <source>&amp;Afficher</source>
        <translation>&amp;Tonen</translation>
    </message>
    <message>
        <source>&amp;Enregistrer ces taux</source>
        <translation>Deze koersen &amp;opslaan</translation>
    </message>
</context>
<context>
    <name>varnotel::RatesDateLine</name>
    <message>
        <source>Mise à jour…</source>
        <translation>Wordt bijgewerkt…</translation>
    </message>
    <message>
        <source>BCE %1</source>
        <translation>ECB %1</translation>
    </message>
    <message>
        <source>⚠ périmés</source>
        <translation>⚠ verouderd</translation>
    </message>
    <message>
        <source>Taux BCE du %1, %2.</source>
        <translation>ECB-koersen van %1, %2.</translation>
    </message>
    <message>
        <source>Échec de la dernière mise à jour&#xa0;: %1</source>
        <translation>Het laatste bijwerken is mislukt: %1</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: mettre à jour</source>
        <translation>F5 of klik: bijwerken</translation>
    </message>
    <message>
        <source>jour choisi</source>
        <translation>gekozen dag</translation>
    </message>
    <message>
        <source>Taux BCE du %1, un jour choisi dans l’historique.</source>
        <translation>ECB-koersen van %1, een dag gekozen uit de koersgeschiedenis.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux du jour</source>
        <translation>F5 of klik: terug naar de koersen van vandaag</translation>
    </message>
    <message>
        <source>à jour</source>
        <translation>actueel</translation>
    </message>
    <message>
        <source>en retard d’un jour ouvré</source>
        <translation>één werkdag achterstand</translation>
    </message>
    <message>
        <source>en retard de %1 jours ouvrés</source>
        <translation>%1 werkdagen achterstand</translation>
    </message>
    <message>
        <source>%1&#xa0;: taux BCE du %2, qu’aucun document plus récent ne donne.</source>
        <translation>%1: ECB-koersen van %2, die geen recenter document geeft.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux enregistrés</source>
        <translation>F5 of klik: terug naar de opgeslagen koersen</translation>
    </message>
</context>
</TS>
