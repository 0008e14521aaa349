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
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>Impossibile preparare un nome per il file di destinazione in %1.</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>Il convertitore è ancora occupato.</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>Conversione %1 di %2</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>Il file richiede la password.</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>La conversione non è riuscita.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>%n file saltato: né PDF né immagine.</numerusform>
            <numerusform>%n file saltati: né PDF né immagini.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>Password errata. Immettere di nuovo la password di "%1".</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>Immettere la password di "%1".</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>Password errata: "%1" resta bloccato.</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>%n file trascinato saltato: l'OCR accetta immagini (PNG, JPG, BMP, TIFF); scegliere un altro formato per i file PDF.</numerusform>
            <numerusform>%n file trascinati saltati: l'OCR accetta immagini (PNG, JPG, BMP, TIFF); scegliere un altro formato per i file PDF.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>%n file trascinato saltato: questo formato accetta file PDF; scegliere OCR per le immagini.</numerusform>
            <numerusform>%n file trascinati saltati: questo formato accetta file PDF; scegliere OCR per le immagini.</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>Impossibile avviare un browser web. Aprire questo indirizzo:
%1</translation>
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
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1 è stato ripristinato dopo un errore interno del programma!</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>Questa versione non ha un server per le segnalazioni di arresto anomalo, quindi la segnalazione non può essere inviata.</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>Caricamento in corso...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Errore: impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>Interrotto dall'utente!</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>Segnalazione inviata correttamente!</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>È stato rilevato un errore. </translation>
    </message>
    <message>
        <source>Reason : </source>
        <translation>Motivo: </translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>Nota: </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>Segnalazione di arresto anomalo</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>Ecco il messaggio di errore:</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>Descrivere brevemente come si è verificato l'arresto anomalo, quindi inviarci la segnalazione. Risponderemo al più presto.</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>Invia la segnalazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>diagnostics::MCsFileUploader</name>
    <message>
        <source>Error: this build has no crash report server</source>
        <translation>Errore: questa versione non ha un server per le segnalazioni di arresto anomalo</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Errore: impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>Scegli la lingua del programma</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>Impostazioni filigrana</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>Testo dell'etichetta:</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>Converti PDF in Excel</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>Ogni pagina in un foglio Excel separato</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>Mantieni i valori senza formattazione</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>Mantieni i valori con la formattazione</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>Unisci tutte le pagine in un unico foglio Excel</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>Mantieni solo il contenuto delle tabelle</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>Estrai immagini</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>Ogni pagina dei file PDF come immagine</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>Estrai tutte le immagini dai file PDF</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Formato immagine</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Setting</source>
        <translation>Impostazioni HTML</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>Ignora collegamenti ipertestuali</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Impostazioni immagini</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>Ignora immagini</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>Converti PDF in EPUB</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>Testo e immagini in EPUB</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>Ogni pagina come immagine in EPUB</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>Nessuna copertina</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>Aggiungi una copertina</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>Riconosci e converti le immagini acquisite con l'OCR</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>L'OCR riconosce il testo nei file acquisiti</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>Lingua del documento:</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>L'OCR rallenta la conversione. Si può disattivare quando si convertono normali documenti PDF.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation>Immagini (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
</TS>