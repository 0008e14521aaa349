<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation>Lingua delle immagini:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>Applica filigrana</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>Attiva OCR</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Impostazioni di uscita</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>Salva nella cartella di origine</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>Pagine totali</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>Pagine scelte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>Puoi trascinare i file direttamente qui.</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>Trascina qui i file PDF</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>Trascina qui le immagini</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>Se non scegli la lingua delle immagini, i file convertiti conterranno caratteri illeggibili.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>File inesistente</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>Rimuovere gli elementi selezionati dall'elenco?</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>Svuotare l'intero elenco?</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>Le pagine selezionate sono fuori intervallo!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>Apri PDF</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>Non è consentito scrivere in quella cartella di destinazione.</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>Alcuni file sono già stati convertiti. Convertirli di nuovo?</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>Il percorso indicato non esiste. Crearlo?</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>Impossibile creare la cartella di destinazione. Riavviare il programma.</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>Conversione completata. Totale = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>, Riusciti = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>, Non riusciti = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>, Saltati = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>Nessun programma installato apre i file docx, xlsx e pptx. Installare una suite per ufficio che li apra?</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>Convertitore PDF</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>Il convertitore PDF è già in esecuzione; cercalo nella barra delle applicazioni o nell'area di notifica.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>Avviso di avvio duplicato</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>Chi siamo</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>Copyright (C) %1 Calvoro. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>Centro assistenza:</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CustomDelegate</name>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Pages: e.g.(1,3,5,7-10)</source>
        <translation>Pagine: es. (1,3,5,7-10)</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Caricamento ...</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation>Convertitore PDF</translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation>Immettere la password del file PDF.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
</TS>