<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr">
<context>
    <name>Calculator</name>
    <message>
        <source>Montant</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Point décimal</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Effacer l&apos;entrée</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Diviser</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Moins</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Égal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Pour cent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Calculatrice</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>L&apos;impression a échoué : l&apos;imprimante « %1 » n&apos;a pas pu imprimer la liste des montants.</source>
        <translation>Error al imprimir: la impresora «%1» no ha podido imprimir la lista de importes.</translation>
    </message>
    <message>
        <source>La commande «&#xa0;%1&#xa0;» n’est pas disponible&#xa0;: son module n’a pas pu être chargé.
%2</source>
        <translation>La orden «%1» no está disponible: no se ha podido cargar su módulo.
%2</translation>
    </message>
    <message>
        <source>Aucun taux n’a été changé.</source>
        <translation>No se ha cambiado ningún tipo de cambio.</translation>
    </message>
    <message>
        <source>Mettre à jour les taux</source>
        <translation>Actualizar tipos de cambio</translation>
    </message>
    <message>
        <source>Importer des taux</source>
        <translation>Importar tipos de cambio</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» ne peut pas être joint&#xa0;: vérifiez la connexion au réseau.</source>
        <translation>No se puede contactar con el servidor de tipos de cambio «%1»: compruebe la conexión a la red.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a répondu par l’erreur %2.</source>
        <translation>El servidor de tipos de cambio «%1» ha respondido con el error %2.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas répondu dans les %2 secondes.</source>
        <translation>El servidor de tipos de cambio «%1» no ha respondido en %2 segundos.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» renvoie vers une adresse non sécurisée («&#xa0;%2&#xa0;»), qui a été refusée.</source>
        <translation>El servidor de tipos de cambio «%1» redirige a una dirección no segura («%2»), que se ha rechazado.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au serveur des taux «&#xa0;%1&#xa0;» a échoué&#xa0;: %2.</source>
        <translation>Ha fallado la conexión segura con el servidor de tipos de cambio «%1»: %2.</translation>
    </message>
    <message>
        <source>Les taux n’ont pas pu être obtenus de «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>No se han podido obtener los tipos de cambio de «%1»: %2.</translation>
    </message>
    <message>
        <source>Ce document n’est pas un document de taux de la BCE (XML ou CSV).</source>
        <translation>Este documento no es un documento de tipos de cambio del BCE (XML o CSV).</translation>
    </message>
    <message>
        <source>Le document ne contient aucun taux.</source>
        <translation>El documento no contiene ningún tipo de cambio.</translation>
    </message>
    <message>
        <source>Le document contient un taux inutilisable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être un nombre positif et fini.</source>
        <translation>El documento contiene un tipo de cambio inutilizable («%1»): un tipo de cambio debe ser un número positivo y finito.</translation>
    </message>
    <message>
        <source>L’adresse des taux «&#xa0;%1&#xa0;» (VARNOTEL_RATES_URL) n’est pas une adresse http ou https.</source>
        <translation>La dirección de los tipos de cambio «%1» (VARNOTEL_RATES_URL) no es una dirección http o https.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu.</source>
        <translation>No se puede leer el archivo «%1».</translation>
    </message>
    <message>
        <source>Aucune devise du tableau ne figure parmi les taux BCE du %1&#xa0;: rien n’a été changé.</source>
        <translation>Ninguna divisa de la tabla figura entre los tipos de cambio del BCE del %1: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Taux BCE du %1 enregistrés.</source>
        <translation>Tipos de cambio del BCE del %1 guardados.</translation>
    </message>
    <message>
        <source>Devises qui gardent leur taux&#xa0;: %1.</source>
        <translation>Divisas que conservan su tipo de cambio: %1.</translation>
    </message>
    <message>
        <source>La date des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>No se ha podido guardar la fecha de los tipos de cambio en «%1»: %2.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>Tipos del BCE del %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: ce n’est pas le module attendu</source>
        <translation>%1: no es el módulo esperado</translation>
    </message>
    <message>
        <source>Le document est trop grand pour être un document de taux (plus de 16 Mio, de 10&#xa0;000 jours ou de 256 devises par jour).</source>
        <translation>El documento es demasiado grande para ser un documento de tipos de cambio (más de 16 MiB, 10.000 días o 256 divisas por día).</translation>
    </message>
    <message>
        <source>Le document est daté du %1&#xa0;: les taux de la BCE commencent le 04/01/1999 et ne peuvent pas être datés d’après demain.</source>
        <translation>El documento tiene fecha del %1: los tipos de cambio del BCE empiezan el 04/01/1999 y no pueden tener una fecha posterior a mañana.</translation>
    </message>
    <message>
        <source>Le document contient un taux invraisemblable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être compris entre 0,000001 et 1&#xa0;000&#xa0;000&#xa0;000 unités pour un euro.</source>
        <translation>El documento contiene un tipo de cambio inverosímil («%1»): un tipo de cambio debe estar entre 0,000001 y 1.000.000.000 unidades por euro.</translation>
    </message>
    <message>
        <source>Le document donne deux fois le taux de «&#xa0;%1&#xa0;» le même jour.</source>
        <translation>El documento da dos veces el tipo de cambio de «%1» el mismo día.</translation>
    </message>
    <message>
        <source>Jours illisibles ou invraisemblables laissés de côté&#xa0;: %1.</source>
        <translation>Días ilegibles o inverosímiles omitidos: %1.</translation>
    </message>
    <message>
        <source>L’historique des taux n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>No se ha podido guardar el historial de tipos de cambio en «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Taux changés&#xa0;:</source>
        <translation>Tipos de cambio modificados:</translation>
    </message>
    <message>
        <source>Taux inchangés&#xa0;: %1.</source>
        <translation>Tipos de cambio sin variación: %1.</translation>
    </message>
    <message>
        <source>Taux fixes de conversion en euro&#xa0;: %1.</source>
        <translation>Tipos de conversión fijos al euro: %1.</translation>
    </message>
    <message>
        <source>Devises absentes de ce document, qui gardent leur dernier taux BCE&#xa0;: %1.</source>
        <translation>Divisas ausentes de este documento, que conservan su último tipo de cambio del BCE: %1.</translation>
    </message>
    <message>
        <source>Ces taux sont du %1, plus anciens que des taux du %2 du tableau.
Remplacer les taux plus récents par ces taux plus anciens&#xa0;?</source>
        <translation>Estos tipos de cambio son del %1, más antiguos que los del %2 de la tabla.
¿Sustituir los tipos más recientes por estos más antiguos?</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <comment>the origin of one rate</comment>
        <translation>Tipo de cambio del BCE del %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des documents suivants</source>
        <translation>Tipo de cambio del BCE del %1, ausente de los documentos posteriores</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Tipo de conversión fijo al euro desde el %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Tipo de cambio introducido</translation>
    </message>
    <message>
        <source>Ce fichier zip est endommagé ou incomplet.</source>
        <translation>Este archivo zip está dañado o incompleto.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plus de 8 fichiers&#xa0;: ce n’est pas un fichier de taux de la BCE.</source>
        <translation>Este archivo zip contiene más de 8 archivos: no es un archivo de tipos de cambio del BCE.</translation>
    </message>
    <message>
        <source>Le document de ce fichier zip dépasse 16 Mio une fois décompressé.</source>
        <translation>El documento de este archivo zip supera los 16 MiB una vez descomprimido.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient un chemin dangereux («&#xa0;..&#xa0;» ou un chemin absolu).</source>
        <translation>Este archivo zip contiene una ruta peligrosa («..» o una ruta absoluta).</translation>
    </message>
    <message>
        <source>Ce fichier zip est protégé par un mot de passe.</source>
        <translation>Este archivo zip está protegido con una contraseña.</translation>
    </message>
    <message>
        <source>Ce fichier zip ne contient aucun document de taux (CSV ou XML).</source>
        <translation>Este archivo zip no contiene ningún documento de tipos de cambio (CSV o XML).</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plusieurs documents (CSV ou XML) au lieu d’un seul.</source>
        <translation>Este archivo zip contiene varios documentos (CSV o XML) en lugar de uno solo.</translation>
    </message>
    <message>
        <source>Taux de la BCE (*.xml *.csv *.zip);;Tous les fichiers (*)</source>
        <translation>Tipos de cambio del BCE (*.xml *.csv *.zip);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>L’historique des taux est vide ou illisible.</source>
        <translation>El historial de los tipos de cambio está vacío o es ilegible.</translation>
    </message>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Tipos de cambio de otro día</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas envoyé l’en-tête de sa réponse dans les %2 secondes&#xa0;: la mise à jour a été abandonnée.</source>
        <translation>El servidor de tipos de cambio «%1» no ha enviado la cabecera de su respuesta en %2 segundos: se ha abandonado la actualización.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a envoyé une réponse compressée («&#xa0;%2&#xa0;») alors qu’une réponse non compressée était demandée&#xa0;: elle n’a pas été lue.</source>
        <translation>El servidor de tipos de cambio «%1» ha enviado una respuesta comprimida («%2») aunque se había pedido una sin comprimir: no se ha leído.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a coupé la connexion avant la fin du document (%2 octets reçus sur les %3 annoncés).</source>
        <translation>El servidor de tipos de cambio «%1» ha cortado la conexión antes del final del documento (%2 bytes recibidos de los %3 anunciados).</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Aucune devise</source>
        <translation>Ninguna divisa</translation>
    </message>
    <message>
        <source>incalculable</source>
        <translation>no calculable</translation>
    </message>
    <message>
        <source>Copier le montant</source>
        <translation>Copiar el importe</translation>
    </message>
    <message>
        <source>Coller un montant</source>
        <translation>Pegar un importe</translation>
    </message>
    <message>
        <source>Imprimer les montants</source>
        <translation>Imprimir los importes</translation>
    </message>
    <message>
        <source>Ouvrir la calculatrice du système</source>
        <translation>Abrir la calculadora del sistema</translation>
    </message>
    <message>
        <source>Mettre à jour automatiquement</source>
        <translation>Actualizar automáticamente</translation>
    </message>
    <message>
        <source>Attendu&#xa0;: les taux du jour de la BCE (eurofxref-daily.xml), l’un de ses fichiers CSV (eurofxref.csv, eurofxref-hist.csv) ou une archive zip qui en contient un.</source>
        <translation>Se esperaba: los tipos de cambio del día del BCE (eurofxref-daily.xml), uno de sus archivos CSV (eurofxref.csv, eurofxref-hist.csv) o un archivo zip que contenga uno.</translation>
    </message>
    <message>
        <source>Historique de %1</source>
        <translation>Historial de %1</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>L’impression a échoué&#xa0;: l’imprimante «&#xa0;%1&#xa0;» n’a pas pu imprimer le graphique.</source>
        <translation>La impresión ha fallado: la impresora «%1» no ha podido imprimir el gráfico.</translation>
    </message>
    <message>
        <source>Parités fixes avec l’euro&#xa0;: %1.</source>
        <translation>Paridades fijas con el euro: %1.</translation>
    </message>
    <message>
        <source>Sa ligne %1 n’a pas autant de champs que son en-tête.</source>
        <translation>Su línea %1 no tiene tantos campos como su encabezado.</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne commence pas par une date.</source>
        <translation>Su línea %1 no empieza por una fecha.</translation>
    </message>
    <message>
        <source>Sa ligne %1 est datée du %2, hors des jours de la BCE (du 04/01/1999 à demain).</source>
        <translation>Su línea %1 tiene fecha del %2, fuera de los días del BCE (del 04/01/1999 a mañana).</translation>
    </message>
    <message>
        <source>Sa ligne %1 contient un taux inutilisable («&#xa0;%2&#xa0;»).</source>
        <translation>Su línea %1 contiene un tipo de cambio inutilizable («%2»).</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne donne aucun taux.</source>
        <translation>Su línea %1 no da ningún tipo de cambio.</translation>
    </message>
    <message>
        <source>Il ne peut pas être ouvert&#xa0;: %1.</source>
        <translation>No se puede abrir: %1.</translation>
    </message>
    <message>
        <source>Il dépasse 16 Mio ou 256 devises.</source>
        <translation>Supera los 16 MiB o las 256 divisas.</translation>
    </message>
    <message>
        <source>Sa première ligne n’est pas l’en-tête «&#xa0;Date,USD,JPY,…&#xa0;» d’un historique de la BCE.</source>
        <translation>Su primera línea no es el encabezado «Date,USD,JPY,…» de un historial del BCE.</translation>
    </message>
    <message>
        <source>Son en-tête nomme deux fois la devise «&#xa0;%1&#xa0;».</source>
        <translation>Su encabezado nombra dos veces la divisa «%1».</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: il a été laissé tel quel, sans les jours de ce document. %2</source>
        <translation>No se ha podido leer el historial de tipos de cambio «%1»: se ha dejado tal cual, sin los días de este documento. %2</translation>
    </message>
    <message>
        <source>il dépasse 64 Kio</source>
        <translation>supera los 64 KiB</translation>
    </message>
    <message>
        <source>il contient un octet nul, ce n’est pas un texte</source>
        <translation>contiene un byte nulo, no es un texto</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: ce fichier ne peut pas être lu (%2), et le récrire perdrait ce qu’il contient. Corrigez-le ou supprimez-le dans un éditeur de texte.</source>
        <translation>No se han podido guardar las opciones en «%1»: el archivo no se puede leer (%2), y volver a escribirlo perdería lo que contiene. Corríjalo o elimínelo en un editor de texto.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>No se han podido guardar las opciones en «%1»: %2</translation>
    </message>
    <message>
        <source>&amp;Historique de %1…</source>
        <translation>&amp;Historial de %1…</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez une devise pour en ajouter une autre.</source>
        <translation>Las 19 filas de divisas están ocupadas: elimine una divisa para añadir otra.</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>C&amp;oller</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Ca&amp;lculatrice</source>
        <translation>Ca&amp;lculadora</translation>
    </message>
    <message>
        <source>&amp;Modifier la devise…</source>
        <translation>&amp;Modificar divisa…</translation>
    </message>
    <message>
        <source>Mettre à jour les &amp;taux</source>
        <translation>&amp;Actualizar tipos de cambio</translation>
    </message>
    <message>
        <source>Impo&amp;rter des taux…</source>
        <translation>Impo&amp;rtar tipos de cambio…</translation>
    </message>
    <message>
        <source>Taux d’une autre &amp;date…</source>
        <translation>Tipos de cambio de otro &amp;día…</translation>
    </message>
    <message>
        <source>Mettre à jour a&amp;utomatiquement</source>
        <translation>Actualizar au&amp;tomáticamente</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation>Ac&amp;erca de Varnotel</translation>
    </message>
    <message>
        <source>La provenance des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>No se ha podido guardar la procedencia de los tipos de cambio en «%1»: %2.</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Elegir una divisa</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez-en une, ou choisissez la devise sur une ligne occupée pour la remplacer.</source>
        <translation>Las 19 filas de divisas están ocupadas: elimine una, o elija la divisa en una fila ocupada para sustituirla.</translation>
    </message>
    <message>
        <source>Choi&amp;sir une devise…</source>
        <translation>Ele&amp;gir una divisa…</translation>
    </message>
    <message>
        <source>il est bien trop grand pour un tel fichier</source>
        <translation>es demasiado grande para un archivo así</translation>
    </message>
    <message>
        <source>son contenu n’est pas celui d’un tel fichier</source>
        <translation>su contenido no es el de un archivo así</translation>
    </message>
    <message>
        <source>il ne se lit plus à partir de sa ligne %1</source>
        <translation>ya no se puede leer a partir de su línea %1</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>El archivo de divisas «%1» no se puede leer: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la date des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>El archivo de la fecha de los tipos de cambio «%1» no se puede leer: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la provenance des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>El archivo de la procedencia de los tipos de cambio «%1» no se puede leer: %2.</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>El historial de tipos de cambio «%1» no se puede leer: %2.</translation>
    </message>
    <message>
        <source>Le fichier des options «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>El archivo de opciones «%1» no se puede leer: %2.</translation>
    </message>
    <message>
        <source>⚠ fichiers illisibles</source>
        <translation>⚠ archivos ilegibles</translation>
    </message>
    <message>
        <source>⚠ fichier illisible</source>
        <translation>⚠ archivo ilegible</translation>
    </message>
    <message>
        <source>Re&amp;venir aux taux enregistrés</source>
        <translation>&amp;Volver a los tipos guardados</translation>
    </message>
    <message>
        <source>Le fichier des drapeaux des lignes «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>El archivo de banderas de las filas «%1» no se puede leer: %2.</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et l’UMOA</source>
        <translation>Paridad fija con el euro, establecida por el acuerdo de cooperación monetaria entre Francia y la UMOA</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et la CEMAC</source>
        <translation>Paridad fija con el euro, establecida por el acuerdo de cooperación monetaria entre Francia y la CEMAC</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et les Comores</source>
        <translation>Paridad fija con el euro, establecida por el acuerdo de cooperación monetaria entre Francia y las Comoras</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération de change entre le Portugal et le Cap-Vert</source>
        <translation>Paridad fija con el euro, establecida por el acuerdo de cooperación cambiaria entre Portugal y Cabo Verde</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’État français</source>
        <translation>Paridad fija con el euro, establecida por el Estado francés</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par la loi sur la Banque centrale de Bosnie-Herzégovine</source>
        <translation>Paridad fija con el euro, establecida por la ley del Banco Central de Bosnia y Herzegovina</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération économique entre le Portugal et Sao Tomé-et-Principe</source>
        <translation>Paridad fija con el euro, establecida por el acuerdo de cooperación económica entre Portugal y Santo Tomé y Príncipe</translation>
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
        <translation>Uso: varnotel [CARPETA/]
Calculadora de conversión entre el euro y las divisas que elija.

Las divisas se guardan en el archivo varnotel.cnf de la carpeta actual.
Un texto en la línea de órdenes se antepone tal cual a ese nombre:
«varnotel ~/divisas/» usa el archivo ~/divisas/varnotel.cnf.

  --help     muestra esta ayuda y sale
  --version  muestra la versión y sale
</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>permission refusée</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operación no permitida</translation>
    </message>
    <message>
        <source>le dossier n’existe pas</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>un élément du chemin n’est pas un dossier</source>
        <translation>un elemento de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>le fichier est un dossier</source>
        <translation>el archivo es una carpeta</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>trop de liens symboliques dans le chemin</source>
        <translation>demasiados enlaces simbólicos en la ruta</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>archivo demasiado grande</translation>
    </message>
    <message>
        <source>erreur d’entrée-sortie sur le disque</source>
        <translation>error de entrada/salida en el disco</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>fichier ou disque occupé</source>
        <translation>archivo o disco ocupado</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>cuota de disco superada</translation>
    </message>
    <message>
        <source>Nombre de décimales</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Suppr.</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les devises dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>No se han podido guardar las divisas en «%1»: %2</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire (périphérique, tube nommé ou socket)</source>
        <translation>no es un archivo normal (dispositivo, tubería con nombre o socket)</translation>
    </message>
    <message>
        <source>Le taux «&#xa0;%1&#xa0;» dépasse les limites d’un nombre et ne pourrait pas être relu&#xa0;: rien n’a été enregistré.</source>
        <translation>El tipo de cambio «%1» supera los límites de un número y no podría volver a leerse: no se ha guardado nada.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps rempli les 19 lignes de devises&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Otro programa ha llenado mientras tanto las 19 filas de divisas: no se ha guardado nada. Las divisas se vuelven a leer del archivo.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps modifié ou supprimé cette devise&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Otro programa ha modificado o eliminado mientras tanto esta divisa: no se ha guardado nada. Las divisas se vuelven a leer del archivo.</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut plus être lu à partir de sa ligne %2. Le programme garde tel quel ce qui suit, et la modification ne peut pas y être placée sans le changer&#xa0;: rien n’a été enregistré. Corrigez ou supprimez cette ligne dans un éditeur de texte.</source>
        <translation>El archivo de divisas «%1» ya no se puede leer a partir de su línea %2. El programa conserva tal cual lo que sigue, y el cambio no puede colocarse allí sin alterarlo: no se ha guardado nada. Corrija o elimine esa línea en un editor de texto.</translation>
    </message>
    <message>
        <source>Un autre programme a enregistré le fichier des devises «&#xa0;%1&#xa0;» pendant chacune des tentatives d’enregistrement&#xa0;: rien n’a été enregistré. Réessayez une fois cet autre programme fermé.</source>
        <translation>Otro programa ha guardado el archivo de divisas «%1» durante cada uno de los intentos de guardarlo: no se ha guardado nada. Vuelva a intentarlo cuando haya cerrado ese otro programa.</translation>
    </message>
    <message>
        <source>Taux : unités pour un euro</source>
        <translation>Tipo de cambio: unidades por euro</translation>
    </message>
    <message>
        <source>Nom de la devise, 4 caractères au plus</source>
        <translation>Nombre de la divisa, 4 caracteres como máximo</translation>
    </message>
    <message>
        <source>Le drapeau de «&#xa0;%1&#xa0;» n’a pas pu être enregistré dans «&#xa0;%2&#xa0;»&#xa0;: %3.</source>
        <translation>No se ha podido guardar la bandera de «%1» en «%2»: %3.</translation>
    </message>
    <message>
        <source>Le taux&#xa0;: combien d’unités de la devise valent un euro (1,1415 pour le dollar)</source>
        <translation>El tipo de cambio: cuántas unidades de la divisa vale un euro (1,1415 para el dólar)</translation>
    </message>
    <message>
        <source>Le nom de la devise, de 4 caractères au plus, son code par exemple (USD)</source>
        <translation>El nombre de la divisa, 4 caracteres como máximo, por ejemplo su código (USD)</translation>
    </message>
    <message>
        <source>Le nombre de décimales des montants convertis dans cette devise</source>
        <translation>El número de decimales de los importes convertidos a esta divisa</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>« %1 » ne peut pas être lu.</source>
        <translation>«%1» no se puede leer.</translation>
    </message>
    <message>
        <source>La lecture de « %1 » a échoué.</source>
        <translation>La lectura de «%1» ha fallado.</translation>
    </message>
    <message>
        <source>HOME n’est pas défini : nommez le dossier du tableau avec --settings DOSSIER/.</source>
        <translation>HOME no está definido: indique la carpeta de la tabla con --settings CARPETA/.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>Tipo de cambio del BCE del %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des publications suivantes</source>
        <translation>Tipo de cambio del BCE del %1, ausente de las publicaciones posteriores</translation>
    </message>
    <message>
        <source>Moyenne des taux BCE de %1</source>
        <translation>Media de los tipos de cambio del BCE de %1</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Tipo de conversión fijo al euro desde el %1</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro depuis le %1</source>
        <translation>Paridad fija con el euro desde el %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Tipo de cambio introducido</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant.</source>
        <translation>«%1» no es un importe.</translation>
    </message>
    <message>
        <source>Le montant « %1 » dépasse les nombres que le programme peut calculer.</source>
        <translation>El importe «%1» supera los números que el programa puede calcular.</translation>
    </message>
    <message>
        <source>Devise inconnue : « %1 » n’est ni une ligne du tableau, ni une devise de la BCE, ni une ancienne devise de l’euro.</source>
        <translation>Divisa desconocida: «%1» no es ni una fila de la tabla, ni una divisa del BCE, ni una antigua divisa del euro.</translation>
    </message>
    <message>
        <source>Pas de taux BCE le %1 : l’historique n’a pas de publication de ce jour.</source>
        <translation>No hay tipos de cambio del BCE el %1: el historial no tiene ninguna publicación de ese día.</translation>
    </message>
    <message>
        <source>Pas de taux BCE de %1 le %2.</source>
        <translation>No hay tipo de cambio del BCE para %1 el %2.</translation>
    </message>
    <message>
        <source>%1 omise : pas de taux BCE de cette devise le %2.</source>
        <translation>%1 omitida: no hay tipo de cambio del BCE de esta divisa el %2.</translation>
    </message>
    <message>
        <source>ligne trop longue, plus de %1 octets</source>
        <translation>línea demasiado larga, más de %1 bytes</translation>
    </message>
    <message>
        <source>il faut une date, un montant, une devise et, si l’on veut, une devise cible</source>
        <translation>se necesitan una fecha, un importe, una divisa y, si se desea, una divisa de destino</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ ou JJ/MM/AAAA</source>
        <translation>«%1» no es una fecha AAAA-MM-DD o DD/MM/AAAA</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant</source>
        <translation>«%1» no es un importe</translation>
    </message>
    <message>
        <source>le montant « %1 » dépasse les nombres que le programme peut calculer</source>
        <translation>el importe «%1» supera los números que el programa puede calcular</translation>
    </message>
    <message>
        <source>devise inconnue : « %1 »</source>
        <translation>divisa desconocida: «%1»</translation>
    </message>
    <message>
        <source>« %1 » est avant les premiers taux de la BCE, le 04/01/1999</source>
        <translation>«%1» es anterior a los primeros tipos de cambio del BCE, el 04/01/1999</translation>
    </message>
    <message>
        <source>l’historique n’a pas les taux BCE que la règle prend pour le « %1 »</source>
        <translation>el historial no tiene los tipos de cambio del BCE que la regla toma para el «%1»</translation>
    </message>
    <message>
        <source>la période « %1 » n’est pas finie : ses taux ne sont pas tous publiés</source>
        <translation>el período «%1» no ha terminado: sus tipos de cambio no están todos publicados</translation>
    </message>
    <message>
        <source>pas de taux BCE de « %1 » aux jours que la règle prend</source>
        <translation>no hay tipo de cambio del BCE para «%1» en los días que toma la regla</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>option inconnue : « %1 »</source>
        <translation>opción desconocida: «%1»</translation>
    </message>
    <message>
        <source>l’option « %1 » demande une valeur</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ</source>
        <translation>«%1» no es una fecha AAAA-MM-DD</translation>
    </message>
    <message>
        <source>règle inconnue : « %1 » (on-or-before, preceding, same-day, month-average, year-average)</source>
        <translation>regla desconocida: «%1» (on-or-before, preceding, same-day, month-average, year-average)</translation>
    </message>
    <message>
        <source>format inconnu : « %1 » (text ou csv)</source>
        <translation>formato desconocido: «%1» (text o csv)</translation>
    </message>
    <message>
        <source>il faut un montant et une devise</source>
        <translation>se necesitan un importe y una divisa</translation>
    </message>
    <message>
        <source>« %1 » : avec --file, les montants viennent du fichier</source>
        <translation>«%1»: con --file, los importes vienen del archivo</translation>
    </message>
    <message>
        <source>--date ne va pas avec --file : chaque ligne du fichier a sa date</source>
        <translation>--date no va con --file: cada línea del archivo tiene su fecha</translation>
    </message>
    <message>
        <source>--rule ne va qu’avec --file</source>
        <translation>--rule solo va con --file</translation>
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
        <translation>Uso: varnotel-convert [OPCIÓN]... IMPORTE DIVISA [DIVISA]...
  o: varnotel-convert [OPCIÓN]... --file ARCHIVO
Convierte un importe con los tipos de cambio de Varnotel: la tabla del usuario, los tipos
fijos de las antiguas divisas del euro, las paridades fijas con el euro y el historial de los
tipos de cambio del BCE. No se escribe nada.

Sin otra divisa, el importe se da en euros y en cada divisa de la tabla;
cada línea indica el tipo de cambio, su día y su origen.

  --settings CARPETA/  la tabla CARPETA/varnotel.cnf (si no, la de varnotel-launch)
  --date AAAA-MM-DD    los tipos de cambio del BCE de ese día, tomados del historial
  --format=csv         una línea de cabecera, fechas ISO y el punto decimal
  --file ARCHIVO       líneas de fecha, importe, divisa[, divisa de destino] (si no, el euro),
                       separadas por «,» o, como una hoja de cálculo francesa, por «;»
  --rule REGLA         los tipos de cambio de una línea del archivo: on-or-before (la última
                       publicación hasta la fecha, por defecto), preceding (el día hábil del
                       BCE anterior a la fecha), same-day, month-average, year-average
  --help               muestra esta ayuda y sale
  --version            muestra la versión y sale

Código de salida: 0 si todo se ha convertido, 1 para una divisa desconocida, un día sin tipos
de cambio o una línea del archivo no convertida, 2 para un error de uso.
</translation>
    </message>
    <message>
        <source>Pour l’aide : varnotel-convert --help</source>
        <translation>Para la ayuda: varnotel-convert --help</translation>
    </message>
    <message>
        <source>utilisation : varnotel-search-provider [--settings DOSSIER/] [--idle-seconds N]</source>
        <translation>uso: varnotel-search-provider [--settings CARPETA/] [--idle-seconds N]</translation>
    </message>
    <message>
        <source>pas de bus de session</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>les objets de la recherche n’ont pas pu être inscrits sur le bus</source>
        <translation>no se han podido registrar los objetos de la búsqueda en el bus</translation>
    </message>
    <message>
        <source>un autre programme tient déjà le nom sur le bus</source>
        <translation>otro programa ya tiene el nombre en el bus</translation>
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
        <translation>Serbia y Montenegro</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Tchéquie</source>
        <translation>Chequia</translation>
    </message>
    <message>
        <source>Allemagne</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Belgique</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Suisse</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Espagne</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Finlande</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>Croatie</source>
        <translation>Croacia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Danemark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Macédoine du Nord</source>
        <translation>Macedonia del Norte</translation>
    </message>
    <message>
        <source>Pays-Bas</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Islande</source>
        <translation>Islandia</translation>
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
        <translation>Mónaco</translation>
    </message>
    <message>
        <source>Irlande</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Roumanie</source>
        <translation>Rumanía</translation>
    </message>
    <message>
        <source>Chypre</source>
        <translation>Chipre</translation>
    </message>
    <message>
        <source>Estonie</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Suède</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>Lettonie</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Royaume-Uni</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Pologne</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Norvège</source>
        <translation>Noruega</translation>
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
        <translation>Eslovenia</translation>
    </message>
    <message>
        <source>Slovaquie</source>
        <translation>Eslovaquia</translation>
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
        <translation>Ciudad del Vaticano</translation>
    </message>
    <message>
        <source>Italie</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Union européenne</source>
        <translation>Unión Europea</translation>
    </message>
    <message>
        <source>Turquie</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>Yougoslavie</source>
        <translation>Yugoslavia</translation>
    </message>
    <message>
        <source>Hongrie</source>
        <translation>Hungría</translation>
    </message>
    <message>
        <source>États-Unis</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Japon</source>
        <translation>Japón</translation>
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
        <translation>Brasil</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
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
        <translation>Corea del Sur</translation>
    </message>
    <message>
        <source>Mexique</source>
        <translation>México</translation>
    </message>
    <message>
        <source>Malaisie</source>
        <translation>Malasia</translation>
    </message>
    <message>
        <source>Nouvelle-Zélande</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipinas</translation>
    </message>
    <message>
        <source>Singapour</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Thaïlande</source>
        <translation>Tailandia</translation>
    </message>
    <message>
        <source>Afrique du Sud</source>
        <translation>Sudáfrica</translation>
    </message>
    <message>
        <source>Bosnie-Herzégovine</source>
        <translation>Bosnia y Herzegovina</translation>
    </message>
    <message>
        <source>Cap-Vert</source>
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Comores</source>
        <translation>Comoras</translation>
    </message>
    <message>
        <source>Sao Tomé-et-Principe</source>
        <translation>Santo Tomé y Príncipe</translation>
    </message>
    <message>
        <source>États de l’Union monétaire ouest-africaine</source>
        <translation>Estados de la Unión Monetaria de África Occidental</translation>
    </message>
    <message>
        <source>États de la Communauté économique et monétaire de l’Afrique centrale</source>
        <translation>Estados de la Comunidad Económica y Monetaria de África Central</translation>
    </message>
    <message>
        <source>Collectivités françaises du Pacifique</source>
        <translation>Colectividades francesas del Pacífico</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help_fr.html</source>
        <translation>help_es.html</translation>
    </message>
    <message>
        <source>Aide de Varnotel</source>
        <translation>Ayuda de Varnotel</translation>
    </message>
    <message>
        <source>L’aide n’a pas pu être trouvée&#xa0;: le programme a été installé sans sa page d’aide.</source>
        <translation>No se ha encontrado la ayuda: el programa se instaló sin su página de ayuda.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Sí</translation>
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
        <translation>Historial de %1</translation>
    </message>
    <message>
        <source>1 &amp;mois</source>
        <translation>1 &amp;mes</translation>
    </message>
    <message>
        <source>1 &amp;an</source>
        <translation>1 &amp;año</translation>
    </message>
    <message>
        <source>&amp;5 ans</source>
        <translation>&amp;5 años</translation>
    </message>
    <message>
        <source>&amp;Tout</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>&amp;Contre %1 (%2 pour 1 %1)</source>
        <translation>&amp;Frente a %1 (%2 por 1 %1)</translation>
    </message>
    <message>
        <source>&amp;Contre la devise active</source>
        <translation>&amp;Frente a la divisa activa</translation>
    </message>
    <message>
        <source>Aucun taux publié sur cette période.</source>
        <translation>No se publicó ningún tipo de cambio en este periodo.</translation>
    </message>
    <message>
        <source>Plus bas %1 (%2) · plus haut %3 (%4) · dernier %5 (%6)</source>
        <translation>Mínimo %1 (%2) · máximo %3 (%4) · último %5 (%6)</translation>
    </message>
    <message>
        <source>%1&#xa0;: pas de taux</source>
        <translation>%1: sin tipo de cambio</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>Del %1 al %2</translation>
    </message>
</context>
<context>
    <name>varnotel::CurrencyPicker</name>
    <message>
        <source>fr</source>
        <comment>the ICU locale of this translation</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Elegir una divisa</translation>
    </message>
    <message>
        <source>&amp;Chercher (code, nom ou pays)&#xa0;:</source>
        <translation>&amp;Buscar (código, nombre o país):</translation>
    </message>
    <message>
        <source>Chercher une devise par son code, son nom ou son pays</source>
        <translation>Buscar una divisa por su código, su nombre o su país</translation>
    </message>
    <message>
        <source>Devises</source>
        <translation>Divisas</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <source>Unités pour un euro</source>
        <translation>Unidades por euro</translation>
    </message>
    <message>
        <source>Origine du taux</source>
        <translation>Origen del tipo de cambio</translation>
    </message>
</context>
<context>
    <name>varnotel::DayRatesDialog</name>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Tipos de cambio de otro día</translation>
    </message>
    <message>
        <source>&amp;Jour des taux BCE&#xa0;:</source>
        <translation>&amp;Día de los tipos del BCE:</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Pas de taux BCE ce jour-là. Prendre ceux du %1 %2&#xa0;?</source>
        <translation>No hay tipos de cambio del BCE ese día. ¿Tomar los del %1 %2?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n’est pas une date. Tapez-la par exemple ainsi&#xa0;: %2 ou %3.</source>
        <translation>«%1» no es una fecha. Escríbala por ejemplo así: %2 o %3.</translation>
    </message>
    <message>
        <source>Le %1 est hors de l’historique, qui va du %2 au %3.</source>
        <translation>El %1 está fuera del historial, que va del %2 al %3.</translation>
    </message>
    <message>
        <source>&amp;Afficher</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Enregistrer ces taux</source>
        <translation>&amp;Guardar estos tipos</translation>
    </message>
</context>
<context>
    <name>varnotel::RatesDateLine</name>
    <message>
        <source>Mise à jour…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>BCE %1</source>
        <translation>BCE %1</translation>
    </message>
    <message>
        <source>⚠ périmés</source>
        <translation>⚠ desactualizados</translation>
    </message>
    <message>
        <source>Taux BCE du %1, %2.</source>
        <translation>Tipos de cambio del BCE del %1, %2.</translation>
    </message>
    <message>
        <source>Échec de la dernière mise à jour&#xa0;: %1</source>
        <translation>La última actualización ha fallado: %1</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: mettre à jour</source>
        <translation>F5 o clic: actualizar</translation>
    </message>
    <message>
        <source>jour choisi</source>
        <translation>día elegido</translation>
    </message>
    <message>
        <source>Taux BCE du %1, un jour choisi dans l’historique.</source>
        <translation>Tipos de cambio del BCE del %1, un día elegido del historial.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux du jour</source>
        <translation>F5 o clic: volver a los tipos de hoy</translation>
    </message>
    <message>
        <source>à jour</source>
        <translation>al día</translation>
    </message>
    <message>
        <source>en retard d’un jour ouvré</source>
        <translation>con un día hábil de retraso</translation>
    </message>
    <message>
        <source>en retard de %1 jours ouvrés</source>
        <translation>con %1 días hábiles de retraso</translation>
    </message>
    <message>
        <source>%1&#xa0;: taux BCE du %2, qu’aucun document plus récent ne donne.</source>
        <translation>%1: tipos de cambio del BCE del %2, que ningún documento más reciente da.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux enregistrés</source>
        <translation>F5 o clic: volver a los tipos guardados</translation>
    </message>
</context>
</TS>
