<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Afbeelding</translation>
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
        <translation>Tekst</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation>Taal van de afbeeldingen:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>Watermerk toepassen</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>OCR inschakelen</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Uitvoerinstellingen</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>Opslaan in de bronmap</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>Totaal pagina's</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>Gekozen pagina's</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>U kunt bestanden hier direct naartoe slepen.</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>PDF-bestanden hier neerzetten</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>Afbeeldingen hier neerzetten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>Als u de taal van de afbeeldingen niet kiest, bevatten de geconverteerde bestanden onleesbare tekens.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>Bestand bestaat niet</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>Weet u zeker dat u de geselecteerde items uit de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>Weet u zeker dat u alle items uit de lijst wilt wissen?</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>De geselecteerde pagina's vallen buiten het bereik!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>PDF-bestand openen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>U mag niet in die uitvoermap schrijven.</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>Sommige bestanden zijn al geconverteerd. Wilt u ze opnieuw converteren?</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>Het opgegeven pad bestaat niet. Wilt u het aanmaken?</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>De map voor het uitvoerbestand kan niet worden aangemaakt. Start het programma opnieuw.</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>Conversie voltooid. Totaal = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>, Geslaagd = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>, Mislukt = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>, Overgeslagen = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>Geen geïnstalleerd programma opent docx-, xlsx- en pptx-bestanden. Wilt u een kantoorpakket installeren dat ze opent?</translation>
    </message>
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>Er kon geen naam voor het uitvoerbestand worden gemaakt in %1.</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>De converter is nog bezig.</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>Converteren: %1 van %2</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>Het bestand vereist een wachtwoord.</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>De conversie is mislukt.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Het bestand kan niet worden geopend.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>%n bestand overgeslagen: geen PDF en geen afbeelding.</numerusform>
            <numerusform>%n bestanden overgeslagen: geen PDF en geen afbeelding.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>Onjuist wachtwoord. Voer het wachtwoord van "%1" opnieuw in.</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>Voer het wachtwoord van "%1" in.</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>Onjuist wachtwoord: "%1" blijft vergrendeld.</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>%n neergezet bestand overgeslagen: OCR verwerkt afbeeldingen (PNG, JPG, BMP, TIFF); kies een ander formaat voor PDF-bestanden.</numerusform>
            <numerusform>%n neergezette bestanden overgeslagen: OCR verwerkt afbeeldingen (PNG, JPG, BMP, TIFF); kies een ander formaat voor PDF-bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>%n neergezet bestand overgeslagen: dit formaat verwerkt PDF-bestanden; kies OCR voor afbeeldingen.</numerusform>
            <numerusform>%n neergezette bestanden overgeslagen: dit formaat verwerkt PDF-bestanden; kies OCR voor afbeeldingen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>Er kon geen webbrowser worden gestart. Open dit adres:
%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF-converter</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>De PDF-converter draait al; u vindt hem op de taakbalk of in het systeemvak.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>Melding van dubbele start</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>Over ons</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>Copyright (C) %1 Calvoro. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Startpagina:</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>Ondersteuningscentrum:</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>Pages: e.g.(1,3,5,7-10)</source>
        <translation>Pagina's: bijv. (1,3,5,7-10)</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Laden ...</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF-converter</translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation>Voer het wachtwoord van het PDF-bestand in.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1 is hersteld na een interne programmafout!</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>Deze versie heeft geen server voor crashrapporten; het rapport kan niet worden verzonden.</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>Bezig met uploaden...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Fout: bestand %1 kan niet worden geopend</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>Afgebroken door de gebruiker!</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>Rapport verzonden!</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>Er is een fout opgetreden. </translation>
    </message>
    <message>
        <source>Reason : </source>
        <translation>Reden: </translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>Let op: </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>Crashrapport</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>Dit is de foutmelding:</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>Beschrijf kort hoe de crash ontstond en stuur ons het rapport. We reageren zo snel mogelijk.</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>Rapport verzenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>diagnostics::MCsFileUploader</name>
    <message>
        <source>Error: this build has no crash report server</source>
        <translation>Fout: deze versie heeft geen server voor crashrapporten</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Fout: bestand %1 kan niet worden geopend</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netwerkfout: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>Taal van het programma kiezen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>Watermerkinstellingen</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>Labeltekst:</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>PDF naar Excel converteren</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>Elke pagina in een apart Excel-werkblad</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>Waarden behouden zonder opmaak</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>Waarden behouden met opmaak</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>Alle pagina's samenvoegen in één Excel-werkblad</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>Alleen tabelinhoud behouden</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>Afbeeldingen extraheren</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>Elke pagina van de PDF-bestanden als afbeelding</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>Alle afbeeldingen uit de PDF-bestanden extraheren</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Afbeeldingsformaat</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Setting</source>
        <translation>HTML-instellingen</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>Hyperlinks negeren</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Afbeeldingsinstellingen</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>Afbeeldingen negeren</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>PDF naar EPUB converteren</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>Tekst en afbeeldingen naar EPUB</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>Elke pagina als afbeelding naar EPUB</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>Omslag</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>Geen omslag</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>Omslag toevoegen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>Gescande afbeeldingen met OCR herkennen en converteren</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>OCR herkent de tekst in gescande bestanden</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>Taal van het document:</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>OCR vertraagt de conversie. U kunt het uitschakelen wanneer u gewone PDF-documenten converteert.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation>Afbeeldingen (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
</TS>