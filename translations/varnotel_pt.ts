<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="fr">
<context>
    <name>Calculator</name>
    <message>
        <source>Montant</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Point décimal</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Effacer l&apos;entrée</source>
        <translation>Limpar entrada</translation>
    </message>
    <message>
        <source>Diviser</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Mais</translation>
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
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Calculatrice</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>L&apos;impression a échoué : l&apos;imprimante « %1 » n&apos;a pas pu imprimer la liste des montants.</source>
        <translation>A impressão falhou: a impressora «%1» não conseguiu imprimir a lista dos montantes.</translation>
    </message>
    <message>
        <source>La commande «&#xa0;%1&#xa0;» n’est pas disponible&#xa0;: son module n’a pas pu être chargé.
%2</source>
        <translation>O comando «%1» não está disponível: não foi possível carregar o respetivo módulo.
%2</translation>
    </message>
    <message>
        <source>Aucun taux n’a été changé.</source>
        <translation>Nenhuma taxa foi alterada.</translation>
    </message>
    <message>
        <source>Mettre à jour les taux</source>
        <translation>Atualizar taxas</translation>
    </message>
    <message>
        <source>Importer des taux</source>
        <translation>Importar taxas</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» ne peut pas être joint&#xa0;: vérifiez la connexion au réseau.</source>
        <translation>Não é possível contactar o servidor das taxas «%1»: verifique a ligação à rede.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a répondu par l’erreur %2.</source>
        <translation>O servidor das taxas «%1» respondeu com o erro %2.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas répondu dans les %2 secondes.</source>
        <translation>O servidor das taxas «%1» não respondeu em %2 segundos.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» renvoie vers une adresse non sécurisée («&#xa0;%2&#xa0;»), qui a été refusée.</source>
        <translation>O servidor das taxas «%1» redireciona para um endereço não seguro («%2»), que foi recusado.</translation>
    </message>
    <message>
        <source>La connexion sécurisée au serveur des taux «&#xa0;%1&#xa0;» a échoué&#xa0;: %2.</source>
        <translation>A ligação segura ao servidor das taxas «%1» falhou: %2.</translation>
    </message>
    <message>
        <source>Les taux n’ont pas pu être obtenus de «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Não foi possível obter as taxas de «%1»: %2.</translation>
    </message>
    <message>
        <source>Ce document n’est pas un document de taux de la BCE (XML ou CSV).</source>
        <translation>Este documento não é um documento de taxas do BCE (XML ou CSV).</translation>
    </message>
    <message>
        <source>Le document ne contient aucun taux.</source>
        <translation>O documento não contém nenhuma taxa.</translation>
    </message>
    <message>
        <source>Le document contient un taux inutilisable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être un nombre positif et fini.</source>
        <translation>O documento contém uma taxa inutilizável («%1»): uma taxa tem de ser um número positivo e finito.</translation>
    </message>
    <message>
        <source>L’adresse des taux «&#xa0;%1&#xa0;» (VARNOTEL_RATES_URL) n’est pas une adresse http ou https.</source>
        <translation>O endereço das taxas «%1» (VARNOTEL_RATES_URL) não é um endereço http ou https.</translation>
    </message>
    <message>
        <source>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu.</source>
        <translation>Não é possível ler o ficheiro «%1».</translation>
    </message>
    <message>
        <source>Aucune devise du tableau ne figure parmi les taux BCE du %1&#xa0;: rien n’a été changé.</source>
        <translation>Nenhuma moeda da tabela consta das taxas do BCE de %1: nada foi alterado.</translation>
    </message>
    <message>
        <source>Taux BCE du %1 enregistrés.</source>
        <translation>Taxas do BCE de %1 guardadas.</translation>
    </message>
    <message>
        <source>Devises qui gardent leur taux&#xa0;: %1.</source>
        <translation>Moedas que mantêm a sua taxa: %1.</translation>
    </message>
    <message>
        <source>La date des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Não foi possível guardar a data das taxas em «%1»: %2.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>Taxas do BCE de %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: ce n’est pas le module attendu</source>
        <translation>%1: não é o módulo esperado</translation>
    </message>
    <message>
        <source>Le document est trop grand pour être un document de taux (plus de 16 Mio, de 10&#xa0;000 jours ou de 256 devises par jour).</source>
        <translation>O documento é demasiado grande para ser um documento de taxas (mais de 16 MiB, 10&#xa0;000 dias ou 256 moedas por dia).</translation>
    </message>
    <message>
        <source>Le document est daté du %1&#xa0;: les taux de la BCE commencent le 04/01/1999 et ne peuvent pas être datés d’après demain.</source>
        <translation>O documento tem a data de %1: as taxas do BCE começam a 04/01/1999 e não podem ter data posterior a amanhã.</translation>
    </message>
    <message>
        <source>Le document contient un taux invraisemblable («&#xa0;%1&#xa0;»)&#xa0;: un taux doit être compris entre 0,000001 et 1&#xa0;000&#xa0;000&#xa0;000 unités pour un euro.</source>
        <translation>O documento contém uma taxa inverosímil («%1»): uma taxa tem de estar entre 0,000001 e 1&#xa0;000&#xa0;000&#xa0;000 unidades por euro.</translation>
    </message>
    <message>
        <source>Le document donne deux fois le taux de «&#xa0;%1&#xa0;» le même jour.</source>
        <translation>O documento indica duas vezes a taxa de «%1» no mesmo dia.</translation>
    </message>
    <message>
        <source>Jours illisibles ou invraisemblables laissés de côté&#xa0;: %1.</source>
        <translation>Dias ilegíveis ou inverosímeis ignorados: %1.</translation>
    </message>
    <message>
        <source>L’historique des taux n’a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Não foi possível guardar o histórico das taxas em «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>Taux changés&#xa0;:</source>
        <translation>Taxas alteradas:</translation>
    </message>
    <message>
        <source>Taux inchangés&#xa0;: %1.</source>
        <translation>Taxas inalteradas: %1.</translation>
    </message>
    <message>
        <source>Taux fixes de conversion en euro&#xa0;: %1.</source>
        <translation>Taxas de conversão fixas para o euro: %1.</translation>
    </message>
    <message>
        <source>Devises absentes de ce document, qui gardent leur dernier taux BCE&#xa0;: %1.</source>
        <translation>Moedas ausentes deste documento, que mantêm a sua última taxa do BCE: %1.</translation>
    </message>
    <message>
        <source>Ces taux sont du %1, plus anciens que des taux du %2 du tableau.
Remplacer les taux plus récents par ces taux plus anciens&#xa0;?</source>
        <translation>Estas taxas são de %1, mais antigas do que as taxas de %2 da tabela.
Substituir as taxas mais recentes por estas mais antigas?</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <comment>the origin of one rate</comment>
        <translation>Taxa do BCE de %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des documents suivants</source>
        <translation>Taxa do BCE de %1, ausente dos documentos seguintes</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Taxa de conversão fixa para o euro desde %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Taxa introduzida</translation>
    </message>
    <message>
        <source>Ce fichier zip est endommagé ou incomplet.</source>
        <translation>Este ficheiro zip está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plus de 8 fichiers&#xa0;: ce n’est pas un fichier de taux de la BCE.</source>
        <translation>Este ficheiro zip contém mais de 8 ficheiros: não é um ficheiro de taxas do BCE.</translation>
    </message>
    <message>
        <source>Le document de ce fichier zip dépasse 16 Mio une fois décompressé.</source>
        <translation>O documento deste ficheiro zip excede 16 MiB depois de descomprimido.</translation>
    </message>
    <message>
        <source>Ce fichier zip contient un chemin dangereux («&#xa0;..&#xa0;» ou un chemin absolu).</source>
        <translation>Este ficheiro zip contém um caminho perigoso («..» ou um caminho absoluto).</translation>
    </message>
    <message>
        <source>Ce fichier zip est protégé par un mot de passe.</source>
        <translation>Este ficheiro zip está protegido por uma palavra-passe.</translation>
    </message>
    <message>
        <source>Ce fichier zip ne contient aucun document de taux (CSV ou XML).</source>
        <translation>Este ficheiro zip não contém nenhum documento de taxas (CSV ou XML).</translation>
    </message>
    <message>
        <source>Ce fichier zip contient plusieurs documents (CSV ou XML) au lieu d’un seul.</source>
        <translation>Este ficheiro zip contém vários documentos (CSV ou XML) em vez de um só.</translation>
    </message>
    <message>
        <source>Taux de la BCE (*.xml *.csv *.zip);;Tous les fichiers (*)</source>
        <translation>Taxas do BCE (*.xml *.csv *.zip);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>L’historique des taux est vide ou illisible.</source>
        <translation>O histórico das taxas está vazio ou ilegível.</translation>
    </message>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Taxas de outro dia</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» n’a pas envoyé l’en-tête de sa réponse dans les %2 secondes&#xa0;: la mise à jour a été abandonnée.</source>
        <translation>O servidor das taxas «%1» não enviou o cabeçalho da resposta em %2 segundos: a atualização foi abandonada.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a envoyé une réponse compressée («&#xa0;%2&#xa0;») alors qu’une réponse non compressée était demandée&#xa0;: elle n’a pas été lue.</source>
        <translation>O servidor das taxas «%1» enviou uma resposta comprimida («%2») embora tivesse sido pedida uma não comprimida: não foi lida.</translation>
    </message>
    <message>
        <source>Le serveur des taux «&#xa0;%1&#xa0;» a coupé la connexion avant la fin du document (%2 octets reçus sur les %3 annoncés).</source>
        <translation>O servidor das taxas «%1» cortou a ligação antes do fim do documento (%2 bytes recebidos dos %3 anunciados).</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Aucune devise</source>
        <translation>Nenhuma moeda</translation>
    </message>
    <message>
        <source>incalculable</source>
        <translation>não calculável</translation>
    </message>
    <message>
        <source>Copier le montant</source>
        <translation>Copiar o montante</translation>
    </message>
    <message>
        <source>Coller un montant</source>
        <translation>Colar um montante</translation>
    </message>
    <message>
        <source>Imprimer les montants</source>
        <translation>Imprimir os montantes</translation>
    </message>
    <message>
        <source>Ouvrir la calculatrice du système</source>
        <translation>Abrir a calculadora do sistema</translation>
    </message>
    <message>
        <source>Mettre à jour automatiquement</source>
        <translation>Atualizar automaticamente</translation>
    </message>
    <message>
        <source>Attendu&#xa0;: les taux du jour de la BCE (eurofxref-daily.xml), l’un de ses fichiers CSV (eurofxref.csv, eurofxref-hist.csv) ou une archive zip qui en contient un.</source>
        <translation>Esperava-se: as taxas do dia do BCE (eurofxref-daily.xml), um dos seus ficheiros CSV (eurofxref.csv, eurofxref-hist.csv) ou um arquivo zip que contenha um.</translation>
    </message>
    <message>
        <source>Historique de %1</source>
        <translation>Histórico de %1</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>L’impression a échoué&#xa0;: l’imprimante «&#xa0;%1&#xa0;» n’a pas pu imprimer le graphique.</source>
        <translation>A impressão falhou: a impressora «%1» não conseguiu imprimir o gráfico.</translation>
    </message>
    <message>
        <source>Parités fixes avec l’euro&#xa0;: %1.</source>
        <translation>Paridades fixas com o euro: %1.</translation>
    </message>
    <message>
        <source>Sa ligne %1 n’a pas autant de champs que son en-tête.</source>
        <translation>A sua linha %1 não tem tantos campos como o cabeçalho.</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne commence pas par une date.</source>
        <translation>A sua linha %1 não começa por uma data.</translation>
    </message>
    <message>
        <source>Sa ligne %1 est datée du %2, hors des jours de la BCE (du 04/01/1999 à demain).</source>
        <translation>A sua linha %1 tem a data de %2, fora dos dias do BCE (de 04/01/1999 a amanhã).</translation>
    </message>
    <message>
        <source>Sa ligne %1 contient un taux inutilisable («&#xa0;%2&#xa0;»).</source>
        <translation>A sua linha %1 contém uma taxa inutilizável («%2»).</translation>
    </message>
    <message>
        <source>Sa ligne %1 ne donne aucun taux.</source>
        <translation>A sua linha %1 não dá nenhuma taxa.</translation>
    </message>
    <message>
        <source>Il ne peut pas être ouvert&#xa0;: %1.</source>
        <translation>Não pode ser aberto: %1.</translation>
    </message>
    <message>
        <source>Il dépasse 16 Mio ou 256 devises.</source>
        <translation>Excede 16 MiB ou 256 moedas.</translation>
    </message>
    <message>
        <source>Sa première ligne n’est pas l’en-tête «&#xa0;Date,USD,JPY,…&#xa0;» d’un historique de la BCE.</source>
        <translation>A sua primeira linha não é o cabeçalho «Date,USD,JPY,…» de um histórico do BCE.</translation>
    </message>
    <message>
        <source>Son en-tête nomme deux fois la devise «&#xa0;%1&#xa0;».</source>
        <translation>O seu cabeçalho nomeia duas vezes a moeda «%1».</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: il a été laissé tel quel, sans les jours de ce document. %2</source>
        <translation>Não foi possível ler o histórico das taxas «%1»: foi deixado tal como está, sem os dias deste documento. %2</translation>
    </message>
    <message>
        <source>il dépasse 64 Kio</source>
        <translation>excede 64 KiB</translation>
    </message>
    <message>
        <source>il contient un octet nul, ce n’est pas un texte</source>
        <translation>contém um byte nulo, não é um texto</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: ce fichier ne peut pas être lu (%2), et le récrire perdrait ce qu’il contient. Corrigez-le ou supprimez-le dans un éditeur de texte.</source>
        <translation>Não foi possível guardar as opções em «%1»: o ficheiro não pode ser lido (%2), e reescrevê-lo perderia o que contém. Corrija-o ou apague-o num editor de texto.</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les options dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Não foi possível guardar as opções em «%1»: %2</translation>
    </message>
    <message>
        <source>&amp;Historique de %1…</source>
        <translation>&amp;Histórico de %1…</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez une devise pour en ajouter une autre.</source>
        <translation>As 19 linhas de moedas estão todas ocupadas: elimine uma moeda para acrescentar outra.</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>C&amp;oller</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Ca&amp;lculatrice</source>
        <translation>Calc&amp;uladora</translation>
    </message>
    <message>
        <source>&amp;Modifier la devise…</source>
        <translation>&amp;Editar moeda…</translation>
    </message>
    <message>
        <source>Mettre à jour les &amp;taux</source>
        <translation>&amp;Atualizar taxas</translation>
    </message>
    <message>
        <source>Impo&amp;rter des taux…</source>
        <translation>Im&amp;portar taxas…</translation>
    </message>
    <message>
        <source>Taux d’une autre &amp;date…</source>
        <translation>Taxas de outro &amp;dia…</translation>
    </message>
    <message>
        <source>Mettre à jour a&amp;utomatiquement</source>
        <translation>Atualizar au&amp;tomaticamente</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>À &amp;propos</source>
        <translation>&amp;Sobre o Varnotel</translation>
    </message>
    <message>
        <source>La provenance des taux n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Não foi possível guardar a proveniência das taxas em «%1»: %2.</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Escolher uma moeda</translation>
    </message>
    <message>
        <source>Les 19 lignes de devises sont occupées&#xa0;: supprimez-en une, ou choisissez la devise sur une ligne occupée pour la remplacer.</source>
        <translation>As 19 linhas de moedas estão ocupadas: elimine uma, ou escolha a moeda numa linha ocupada para a substituir.</translation>
    </message>
    <message>
        <source>Choi&amp;sir une devise…</source>
        <translation>Escolher u&amp;ma moeda…</translation>
    </message>
    <message>
        <source>il est bien trop grand pour un tel fichier</source>
        <translation>é demasiado grande para um ficheiro assim</translation>
    </message>
    <message>
        <source>son contenu n’est pas celui d’un tel fichier</source>
        <translation>o conteúdo não é o de um ficheiro assim</translation>
    </message>
    <message>
        <source>il ne se lit plus à partir de sa ligne %1</source>
        <translation>já não pode ser lido a partir da linha %1</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>O ficheiro das moedas «%1» não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la date des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>O ficheiro da data das taxas «%1» não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>Le fichier de la provenance des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>O ficheiro da proveniência das taxas «%1» não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>L’historique des taux «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>O histórico das taxas «%1» não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>Le fichier des options «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>O ficheiro das opções «%1» não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>⚠ fichiers illisibles</source>
        <translation>⚠ ficheiros ilegíveis</translation>
    </message>
    <message>
        <source>⚠ fichier illisible</source>
        <translation>⚠ ficheiro ilegível</translation>
    </message>
    <message>
        <source>Re&amp;venir aux taux enregistrés</source>
        <translation>&amp;Voltar às taxas guardadas</translation>
    </message>
    <message>
        <source>Le fichier des drapeaux des lignes «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</source>
        <translation>O ficheiro das bandeiras das linhas «%1» não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et l’UMOA</source>
        <translation>Paridade fixa com o euro, fixada pelo acordo de cooperação monetária entre a França e a UMOA</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et la CEMAC</source>
        <translation>Paridade fixa com o euro, fixada pelo acordo de cooperação monetária entre a França e a CEMAC</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et les Comores</source>
        <translation>Paridade fixa com o euro, fixada pelo acordo de cooperação monetária entre a França e as Comores</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération de change entre le Portugal et le Cap-Vert</source>
        <translation>Paridade fixa com o euro, fixada pelo Acordo de Cooperação Cambial entre Portugal e Cabo Verde</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’État français</source>
        <translation>Paridade fixa com o euro, fixada pelo Estado francês</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par la loi sur la Banque centrale de Bosnie-Herzégovine</source>
        <translation>Paridade fixa com o euro, fixada pela lei do Banco Central da Bósnia e Herzegovina</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro, fixée par l’accord de coopération économique entre le Portugal et Sao Tomé-et-Principe</source>
        <translation>Paridade fixa com o euro, fixada pelo Acordo de Cooperação Económica entre Portugal e São Tomé e Príncipe</translation>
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
        <translation>Utilização: varnotel [PASTA/]
Calculadora de conversão entre o euro e as moedas à sua escolha.

As moedas são guardadas no ficheiro varnotel.cnf da pasta atual.
Um texto na linha de comandos é colocado tal como está antes desse nome:
«varnotel ~/moedas/» usa o ficheiro ~/moedas/varnotel.cnf.

  --help     mostra esta ajuda e sai
  --version  mostra a versão e sai
</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>permission refusée</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operação não permitida</translation>
    </message>
    <message>
        <source>le dossier n’existe pas</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>un élément du chemin n’est pas un dossier</source>
        <translation>um elemento do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>le fichier est un dossier</source>
        <translation>o ficheiro é uma pasta</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>nome de ficheiro demasiado longo</translation>
    </message>
    <message>
        <source>trop de liens symboliques dans le chemin</source>
        <translation>demasiadas ligações simbólicas no caminho</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>o disco é só de leitura</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>ficheiro demasiado grande</translation>
    </message>
    <message>
        <source>erreur d’entrée-sortie sur le disque</source>
        <translation>erro de entrada/saída no disco</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>demasiados ficheiros abertos</translation>
    </message>
    <message>
        <source>fichier ou disque occupé</source>
        <translation>ficheiro ou disco ocupado</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>quota de disco excedida</translation>
    </message>
    <message>
        <source>Nombre de décimales</source>
        <translation>Casas decimais</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Suppr.</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Impossible d’enregistrer les devises dans «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Não foi possível guardar as moedas em «%1»: %2</translation>
    </message>
    <message>
        <source>ce n’est pas un fichier ordinaire (périphérique, tube nommé ou socket)</source>
        <translation>não é um ficheiro normal (dispositivo, pipe com nome ou socket)</translation>
    </message>
    <message>
        <source>Le taux «&#xa0;%1&#xa0;» dépasse les limites d’un nombre et ne pourrait pas être relu&#xa0;: rien n’a été enregistré.</source>
        <translation>A taxa «%1» ultrapassa os limites de um número e não poderia ser lida de novo: nada foi guardado.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps rempli les 19 lignes de devises&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Outro programa preencheu entretanto as 19 linhas de moedas: nada foi guardado. As moedas são lidas de novo do ficheiro.</translation>
    </message>
    <message>
        <source>Un autre programme a entre-temps modifié ou supprimé cette devise&#xa0;: rien n’a été enregistré. Les devises sont relues depuis le fichier.</source>
        <translation>Outro programa alterou ou eliminou entretanto esta moeda: nada foi guardado. As moedas são lidas de novo do ficheiro.</translation>
    </message>
    <message>
        <source>Le fichier des devises «&#xa0;%1&#xa0;» ne peut plus être lu à partir de sa ligne %2. Le programme garde tel quel ce qui suit, et la modification ne peut pas y être placée sans le changer&#xa0;: rien n’a été enregistré. Corrigez ou supprimez cette ligne dans un éditeur de texte.</source>
        <translation>O ficheiro das moedas «%1» já não pode ser lido a partir da linha %2. O programa mantém tal como está o que se segue, e a alteração não pode ser colocada aí sem o modificar: nada foi guardado. Corrija ou apague essa linha num editor de texto.</translation>
    </message>
    <message>
        <source>Un autre programme a enregistré le fichier des devises «&#xa0;%1&#xa0;» pendant chacune des tentatives d’enregistrement&#xa0;: rien n’a été enregistré. Réessayez une fois cet autre programme fermé.</source>
        <translation>Outro programa guardou o ficheiro das moedas «%1» durante cada uma das tentativas de o guardar: nada foi guardado. Tente de novo depois de fechar esse outro programa.</translation>
    </message>
    <message>
        <source>Taux : unités pour un euro</source>
        <translation>Taxa: unidades por um euro</translation>
    </message>
    <message>
        <source>Nom de la devise, 4 caractères au plus</source>
        <translation>Nome da moeda, no máximo 4 caracteres</translation>
    </message>
    <message>
        <source>Le drapeau de «&#xa0;%1&#xa0;» n’a pas pu être enregistré dans «&#xa0;%2&#xa0;»&#xa0;: %3.</source>
        <translation>Não foi possível guardar a bandeira de «%1» em «%2»: %3.</translation>
    </message>
    <message>
        <source>Le taux&#xa0;: combien d’unités de la devise valent un euro (1,1415 pour le dollar)</source>
        <translation>A taxa: quantas unidades da moeda vale um euro (1,1415 para o dólar)</translation>
    </message>
    <message>
        <source>Le nom de la devise, de 4 caractères au plus, son code par exemple (USD)</source>
        <translation>O nome da moeda, 4 caracteres no máximo, por exemplo o seu código (USD)</translation>
    </message>
    <message>
        <source>Le nombre de décimales des montants convertis dans cette devise</source>
        <translation>O número de casas decimais dos montantes convertidos nesta moeda</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>« %1 » ne peut pas être lu.</source>
        <translation>«%1» não pode ser lido.</translation>
    </message>
    <message>
        <source>La lecture de « %1 » a échoué.</source>
        <translation>A leitura de «%1» falhou.</translation>
    </message>
    <message>
        <source>HOME n’est pas défini : nommez le dossier du tableau avec --settings DOSSIER/.</source>
        <translation>HOME não está definido: indique a pasta da tabela com --settings PASTA/.</translation>
    </message>
    <message>
        <source>Taux BCE du %1</source>
        <translation>Taxa do BCE de %1</translation>
    </message>
    <message>
        <source>Taux BCE du %1, absent des publications suivantes</source>
        <translation>Taxa do BCE de %1, ausente das publicações seguintes</translation>
    </message>
    <message>
        <source>Moyenne des taux BCE de %1</source>
        <translation>Média das taxas do BCE de %1</translation>
    </message>
    <message>
        <source>Taux fixe de conversion en euro depuis le %1</source>
        <translation>Taxa de conversão fixa para o euro desde %1</translation>
    </message>
    <message>
        <source>Parité fixe avec l’euro depuis le %1</source>
        <translation>Paridade fixa com o euro desde %1</translation>
    </message>
    <message>
        <source>Taux saisi</source>
        <translation>Taxa introduzida</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant.</source>
        <translation>«%1» não é um montante.</translation>
    </message>
    <message>
        <source>Le montant « %1 » dépasse les nombres que le programme peut calculer.</source>
        <translation>O montante «%1» ultrapassa os números que o programa consegue calcular.</translation>
    </message>
    <message>
        <source>Devise inconnue : « %1 » n’est ni une ligne du tableau, ni une devise de la BCE, ni une ancienne devise de l’euro.</source>
        <translation>Moeda desconhecida: «%1» não é uma linha da tabela, nem uma moeda do BCE, nem uma antiga moeda do euro.</translation>
    </message>
    <message>
        <source>Pas de taux BCE le %1 : l’historique n’a pas de publication de ce jour.</source>
        <translation>Não há taxas do BCE em %1: o histórico não tem publicação desse dia.</translation>
    </message>
    <message>
        <source>Pas de taux BCE de %1 le %2.</source>
        <translation>Não há taxa do BCE para %1 em %2.</translation>
    </message>
    <message>
        <source>%1 omise : pas de taux BCE de cette devise le %2.</source>
        <translation>%1 omitida: não há taxa do BCE desta moeda em %2.</translation>
    </message>
    <message>
        <source>ligne trop longue, plus de %1 octets</source>
        <translation>linha demasiado longa, mais de %1 bytes</translation>
    </message>
    <message>
        <source>il faut une date, un montant, une devise et, si l’on veut, une devise cible</source>
        <translation>são precisos uma data, um montante, uma moeda e, se quiser, uma moeda de destino</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ ou JJ/MM/AAAA</source>
        <translation>«%1» não é uma data AAAA-MM-DD ou DD/MM/AAAA</translation>
    </message>
    <message>
        <source>« %1 » n’est pas un montant</source>
        <translation>«%1» não é um montante</translation>
    </message>
    <message>
        <source>le montant « %1 » dépasse les nombres que le programme peut calculer</source>
        <translation>o montante «%1» ultrapassa os números que o programa consegue calcular</translation>
    </message>
    <message>
        <source>devise inconnue : « %1 »</source>
        <translation>moeda desconhecida: «%1»</translation>
    </message>
    <message>
        <source>« %1 » est avant les premiers taux de la BCE, le 04/01/1999</source>
        <translation>«%1» é anterior às primeiras taxas do BCE, em 04/01/1999</translation>
    </message>
    <message>
        <source>l’historique n’a pas les taux BCE que la règle prend pour le « %1 »</source>
        <translation>o histórico não tem as taxas do BCE que a regra usa para «%1»</translation>
    </message>
    <message>
        <source>la période « %1 » n’est pas finie : ses taux ne sont pas tous publiés</source>
        <translation>o período «%1» não terminou: as suas taxas não estão todas publicadas</translation>
    </message>
    <message>
        <source>pas de taux BCE de « %1 » aux jours que la règle prend</source>
        <translation>não há taxa do BCE para «%1» nos dias que a regra usa</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>option inconnue : « %1 »</source>
        <translation>opção desconhecida: «%1»</translation>
    </message>
    <message>
        <source>l’option « %1 » demande une valeur</source>
        <translation>a opção «%1» precisa de um valor</translation>
    </message>
    <message>
        <source>« %1 » n’est pas une date AAAA-MM-JJ</source>
        <translation>«%1» não é uma data AAAA-MM-DD</translation>
    </message>
    <message>
        <source>règle inconnue : « %1 » (on-or-before, preceding, same-day, month-average, year-average)</source>
        <translation>regra desconhecida: «%1» (on-or-before, preceding, same-day, month-average, year-average)</translation>
    </message>
    <message>
        <source>format inconnu : « %1 » (text ou csv)</source>
        <translation>formato desconhecido: «%1» (text ou csv)</translation>
    </message>
    <message>
        <source>il faut un montant et une devise</source>
        <translation>são precisos um montante e uma moeda</translation>
    </message>
    <message>
        <source>« %1 » : avec --file, les montants viennent du fichier</source>
        <translation>«%1»: com --file, os montantes vêm do ficheiro</translation>
    </message>
    <message>
        <source>--date ne va pas avec --file : chaque ligne du fichier a sa date</source>
        <translation>--date não vai com --file: cada linha do ficheiro tem a sua data</translation>
    </message>
    <message>
        <source>--rule ne va qu’avec --file</source>
        <translation>--rule só vai com --file</translation>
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
        <translation>Utilização: varnotel-convert [OPÇÃO]... MONTANTE MOEDA [MOEDA]...
        ou: varnotel-convert [OPÇÃO]... --file FICHEIRO
Converte um montante com as taxas do Varnotel: a tabela do utilizador, as taxas fixas das
antigas moedas do euro, as paridades fixas com o euro e o histórico das taxas do BCE.
Nada é escrito.

Sem outra moeda, o montante é dado em euros e em cada moeda da tabela;
cada linha indica a taxa, o seu dia e a sua origem.

  --settings PASTA/    a tabela PASTA/varnotel.cnf (senão, a do varnotel-launch)
  --date AAAA-MM-DD    as taxas do BCE desse dia, tiradas do histórico
  --format=csv         uma linha de cabeçalho, datas ISO e o ponto decimal
  --file FICHEIRO      linhas de data, montante, moeda[, moeda de destino] (senão, o euro),
                       separadas por «,» ou, como uma folha de cálculo francesa, por «;»
  --rule REGRA         as taxas de uma linha do ficheiro: on-or-before (a última publicação
                       até à data, por omissão), preceding (o dia útil do BCE antes da
                       data), same-day, month-average, year-average
  --help               mostra esta ajuda e sai
  --version            mostra a versão e sai

Código de saída: 0 se tudo foi convertido, 1 para uma moeda desconhecida, um dia sem taxas ou
uma linha do ficheiro não convertida, 2 para um erro de utilização.
</translation>
    </message>
    <message>
        <source>Pour l’aide : varnotel-convert --help</source>
        <translation>Para a ajuda: varnotel-convert --help</translation>
    </message>
    <message>
        <source>utilisation : varnotel-search-provider [--settings DOSSIER/] [--idle-seconds N]</source>
        <translation>utilização: varnotel-search-provider [--settings PASTA/] [--idle-seconds N]</translation>
    </message>
    <message>
        <source>pas de bus de session</source>
        <translation>não há bus de sessão</translation>
    </message>
    <message>
        <source>les objets de la recherche n’ont pas pu être inscrits sur le bus</source>
        <translation>não foi possível registar os objetos da pesquisa no bus</translation>
    </message>
    <message>
        <source>un autre programme tient déjà le nom sur le bus</source>
        <translation>outro programa já detém o nome no bus</translation>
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
        <translation>Áustria</translation>
    </message>
    <message>
        <source>Serbie-et-Monténégro</source>
        <translation>Sérvia e Montenegro</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Tchéquie</source>
        <translation>Chéquia</translation>
    </message>
    <message>
        <source>Allemagne</source>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Belgique</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Suisse</source>
        <translation>Suíça</translation>
    </message>
    <message>
        <source>Espagne</source>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>Finlande</source>
        <translation>Finlândia</translation>
    </message>
    <message>
        <source>Croatie</source>
        <translation>Croácia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>França</translation>
    </message>
    <message>
        <source>Danemark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Macédoine du Nord</source>
        <translation>Macedónia do Norte</translation>
    </message>
    <message>
        <source>Pays-Bas</source>
        <translation>Países Baixos</translation>
    </message>
    <message>
        <source>Islande</source>
        <translation>Islândia</translation>
    </message>
    <message>
        <source>Malte</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Listenstaine</translation>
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
        <translation>Roménia</translation>
    </message>
    <message>
        <source>Chypre</source>
        <translation>Chipre</translation>
    </message>
    <message>
        <source>Estonie</source>
        <translation>Estónia</translation>
    </message>
    <message>
        <source>Suède</source>
        <translation>Suécia</translation>
    </message>
    <message>
        <source>Lettonie</source>
        <translation>Letónia</translation>
    </message>
    <message>
        <source>Royaume-Uni</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Pologne</source>
        <translation>Polónia</translation>
    </message>
    <message>
        <source>Norvège</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Albanie</source>
        <translation>Albânia</translation>
    </message>
    <message>
        <source>Grèce</source>
        <translation>Grécia</translation>
    </message>
    <message>
        <source>Lituanie</source>
        <translation>Lituânia</translation>
    </message>
    <message>
        <source>Slovénie</source>
        <translation>Eslovénia</translation>
    </message>
    <message>
        <source>Slovaquie</source>
        <translation>Eslováquia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Bulgarie</source>
        <translation>Bulgária</translation>
    </message>
    <message>
        <source>Vatican</source>
        <translation>Vaticano</translation>
    </message>
    <message>
        <source>Italie</source>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Union européenne</source>
        <translation>União Europeia</translation>
    </message>
    <message>
        <source>Turquie</source>
        <translation>Turquia</translation>
    </message>
    <message>
        <source>Yougoslavie</source>
        <translation>Jugoslávia</translation>
    </message>
    <message>
        <source>Hongrie</source>
        <translation>Hungria</translation>
    </message>
    <message>
        <source>États-Unis</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Japon</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>Chine</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Australie</source>
        <translation>Austrália</translation>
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
        <translation>Indonésia</translation>
    </message>
    <message>
        <source>Israël</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Inde</source>
        <translation>Índia</translation>
    </message>
    <message>
        <source>Corée du Sud</source>
        <translation>Coreia do Sul</translation>
    </message>
    <message>
        <source>Mexique</source>
        <translation>México</translation>
    </message>
    <message>
        <source>Malaisie</source>
        <translation>Malásia</translation>
    </message>
    <message>
        <source>Nouvelle-Zélande</source>
        <translation>Nova Zelândia</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipinas</translation>
    </message>
    <message>
        <source>Singapour</source>
        <translation>Singapura</translation>
    </message>
    <message>
        <source>Thaïlande</source>
        <translation>Tailândia</translation>
    </message>
    <message>
        <source>Afrique du Sud</source>
        <translation>África do Sul</translation>
    </message>
    <message>
        <source>Bosnie-Herzégovine</source>
        <translation>Bósnia e Herzegovina</translation>
    </message>
    <message>
        <source>Cap-Vert</source>
        <translation>Cabo Verde</translation>
    </message>
    <message>
        <source>Comores</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Sao Tomé-et-Principe</source>
        <translation>São Tomé e Príncipe</translation>
    </message>
    <message>
        <source>États de l’Union monétaire ouest-africaine</source>
        <translation>Estados da União Monetária da África Ocidental</translation>
    </message>
    <message>
        <source>États de la Communauté économique et monétaire de l’Afrique centrale</source>
        <translation>Estados da Comunidade Económica e Monetária da África Central</translation>
    </message>
    <message>
        <source>Collectivités françaises du Pacifique</source>
        <translation>Coletividades francesas do Pacífico</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help_fr.html</source>
        <translation>help_pt.html</translation>
    </message>
    <message>
        <source>Aide de Varnotel</source>
        <translation>Ajuda do Varnotel</translation>
    </message>
    <message>
        <source>L’aide n’a pas pu être trouvée&#xa0;: le programme a été installé sans sa page d’aide.</source>
        <translation>A ajuda não foi encontrada: o programa foi instalado sem a sua página de ajuda.</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Não</translation>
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
        <translation>Histórico de %1</translation>
    </message>
    <message>
        <source>1 &amp;mois</source>
        <translation>1 &amp;mês</translation>
    </message>
    <message>
        <source>1 &amp;an</source>
        <translation>1 &amp;ano</translation>
    </message>
    <message>
        <source>&amp;5 ans</source>
        <translation>&amp;5 anos</translation>
    </message>
    <message>
        <source>&amp;Tout</source>
        <translation>&amp;Tudo</translation>
    </message>
    <message>
        <source>&amp;Contre %1 (%2 pour 1 %1)</source>
        <translation>&amp;Contra %1 (%2 por 1 %1)</translation>
    </message>
    <message>
        <source>&amp;Contre la devise active</source>
        <translation>&amp;Contra a moeda ativa</translation>
    </message>
    <message>
        <source>Aucun taux publié sur cette période.</source>
        <translation>Nenhuma taxa publicada neste período.</translation>
    </message>
    <message>
        <source>Plus bas %1 (%2) · plus haut %3 (%4) · dernier %5 (%6)</source>
        <translation>Mínimo %1 (%2) · máximo %3 (%4) · último %5 (%6)</translation>
    </message>
    <message>
        <source>%1&#xa0;: pas de taux</source>
        <translation>%1: sem taxa</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>De %1 a %2</translation>
    </message>
</context>
<context>
    <name>varnotel::CurrencyPicker</name>
    <message>
        <source>fr</source>
        <comment>the ICU locale of this translation</comment>
        <translation>pt_PT</translation>
    </message>
    <message>
        <source>Choisir une devise</source>
        <translation>Escolher uma moeda</translation>
    </message>
    <message>
        <source>&amp;Chercher (code, nom ou pays)&#xa0;:</source>
        <translation>&amp;Procurar (código, nome ou país):</translation>
    </message>
    <message>
        <source>Chercher une devise par son code, son nom ou son pays</source>
        <translation>Procurar uma moeda pelo código, pelo nome ou pelo país</translation>
    </message>
    <message>
        <source>Devises</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Devise</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Unités pour un euro</source>
        <translation>Unidades por euro</translation>
    </message>
    <message>
        <source>Origine du taux</source>
        <translation>Origem da taxa</translation>
    </message>
</context>
<context>
    <name>varnotel::DayRatesDialog</name>
    <message>
        <source>Taux d’une autre date</source>
        <translation>Taxas de outro dia</translation>
    </message>
    <message>
        <source>&amp;Jour des taux BCE&#xa0;:</source>
        <translation>&amp;Dia das taxas do BCE:</translation>
    </message>
    <message>
        <source>A&amp;nnuler</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Pas de taux BCE ce jour-là. Prendre ceux du %1 %2&#xa0;?</source>
        <translation>Sem taxas do BCE nesse dia. Usar as de %1, %2?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n’est pas une date. Tapez-la par exemple ainsi&#xa0;: %2 ou %3.</source>
        <translation>«%1» não é uma data. Escreva-a, por exemplo, assim: %2 ou %3.</translation>
    </message>
    <message>
        <source>Le %1 est hors de l’historique, qui va du %2 au %3.</source>
        <translation>O dia %1 está fora do histórico, que vai de %2 a %3.</translation>
    </message>
    <message>
        <source>&amp;Afficher</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Enregistrer ces taux</source>
        <translation>&amp;Guardar estas taxas</translation>
    </message>
</context>
<context>
    <name>varnotel::RatesDateLine</name>
    <message>
        <source>Mise à jour…</source>
        <translation>A atualizar…</translation>
    </message>
    <message>
        <source>BCE %1</source>
        <translation>BCE %1</translation>
    </message>
    <message>
        <source>⚠ périmés</source>
        <translation>⚠ desatualizadas</translation>
    </message>
    <message>
        <source>Taux BCE du %1, %2.</source>
        <translation>Taxas do BCE de %1, %2.</translation>
    </message>
    <message>
        <source>Échec de la dernière mise à jour&#xa0;: %1</source>
        <translation>A última atualização falhou: %1</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: mettre à jour</source>
        <translation>F5 ou clique: atualizar</translation>
    </message>
    <message>
        <source>jour choisi</source>
        <translation>dia escolhido</translation>
    </message>
    <message>
        <source>Taux BCE du %1, un jour choisi dans l’historique.</source>
        <translation>Taxas do BCE de %1, um dia escolhido do histórico.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux du jour</source>
        <translation>F5 ou clique: voltar às taxas de hoje</translation>
    </message>
    <message>
        <source>à jour</source>
        <translation>atualizadas</translation>
    </message>
    <message>
        <source>en retard d’un jour ouvré</source>
        <translation>com um dia útil de atraso</translation>
    </message>
    <message>
        <source>en retard de %1 jours ouvrés</source>
        <translation>com %1 dias úteis de atraso</translation>
    </message>
    <message>
        <source>%1&#xa0;: taux BCE du %2, qu’aucun document plus récent ne donne.</source>
        <translation>%1: taxas do BCE de %2, que nenhum documento mais recente indica.</translation>
    </message>
    <message>
        <source>F5 ou clic&#xa0;: revenir aux taux enregistrés</source>
        <translation>F5 ou clique: voltar às taxas guardadas</translation>
    </message>
</context>
</TS>
