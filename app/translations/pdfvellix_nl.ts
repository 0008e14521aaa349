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
</TS>