<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <translation>Bild</translation>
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
        <translation>Text</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation>Sprache der Bilder:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>Wasserzeichen anwenden</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>OCR aktivieren</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>Dateien im Quellordner speichern</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>Seiten gesamt</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>Ausgewählte Seiten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>Sie können Dateien direkt hierher ziehen und ablegen.</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>PDF-Dateien hier ablegen</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>Bilder hier ablegen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>Wenn Sie nicht die passende Sprache der Bilder wählen, enthalten die konvertierten Dateien unleserliche Zeichen.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>Sollen die ausgewählten Einträge aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>Sollen alle Einträge aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>Die gewählten Seiten liegen außerhalb des Dokuments!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>PDF-Datei öffnen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>In diesen Ausgabeordner darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>Einige Dateien wurden bereits umgewandelt. Sollen sie erneut umgewandelt werden?</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>Der angegebene Pfad existiert nicht. Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>Der Ordner für die Ausgabedatei kann nicht angelegt werden. Bitte starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>Umwandlung beendet. Gesamt = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>, Erfolgreich = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>, Fehlgeschlagen = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>, Übersprungen = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>Kein installiertes Programm öffnet docx-, xlsx- und pptx-Dateien. Möchten Sie ein Office-Paket installieren, das sie öffnet?</translation>
    </message>
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>In %1 konnte kein Name für die Ausgabedatei gebildet werden.</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>Der Konverter ist noch beschäftigt.</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>Datei %1 von %2 wird konvertiert</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>Die Datei benötigt ihr Kennwort.</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>Die Umwandlung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>%n Datei übersprungen: weder PDF noch Bild.</numerusform>
            <numerusform>%n Dateien übersprungen: weder PDF noch Bild.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>Falsches Kennwort. Bitte geben Sie das Kennwort von „%1“ erneut ein.</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>Bitte geben Sie das Kennwort von „%1“ ein.</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>Falsches Kennwort: „%1“ bleibt gesperrt.</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>%n abgelegte Datei übersprungen: OCR verarbeitet Bilder (PNG, JPG, BMP, TIFF); wählen Sie für PDF-Dateien ein anderes Format.</numerusform>
            <numerusform>%n abgelegte Dateien übersprungen: OCR verarbeitet Bilder (PNG, JPG, BMP, TIFF); wählen Sie für PDF-Dateien ein anderes Format.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>%n abgelegte Datei übersprungen: Dieses Format verarbeitet PDF-Dateien; wählen Sie OCR für Bilder.</numerusform>
            <numerusform>%n abgelegte Dateien übersprungen: Dieses Format verarbeitet PDF-Dateien; wählen Sie OCR für Bilder.</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Bitte öffnen Sie diese Adresse:
%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF-Konverter</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>Der PDF-Konverter läuft bereits. Sie finden ihn in der Taskleiste oder im Infobereich.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>Hinweis auf doppelten Start</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>Copyright (C) %1 Calvoro. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>Support-Center:</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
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
        <translation>Seiten: z. B. (1,3,5,7-10)</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Wird geladen ...</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF-Konverter</translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation>Bitte geben Sie das Kennwort der PDF-Datei ein.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1 wurde nach einem internen Programmfehler wiederhergestellt!</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>Diese Version hat keinen Server für Absturzberichte; der Bericht kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>Wird hochgeladen...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Fehler: Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>Vom Benutzer abgebrochen!</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>Bericht erfolgreich gesendet!</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>Ein Fehler ist aufgetreten. </translation>
    </message>
    <message>
        <source>Reason : </source>
        <translation>Ursache: </translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>Bitte beachten Sie: </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>Absturzbericht</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>Die Fehlermeldung lautet:</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>Bitte beschreiben Sie kurz, wie es zum Absturz kam, und senden Sie uns den Bericht. Wir antworten so schnell wie möglich.</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>Bericht senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>diagnostics::MCsFileUploader</name>
    <message>
        <source>Error: this build has no crash report server</source>
        <translation>Fehler: Diese Version hat keinen Server für Absturzberichte</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Fehler: Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>Sprache des Programms wählen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>Einstellungen für Wasserzeichen</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>Beschriftungstext:</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>PDF in Excel konvertieren</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>Jede Seite in ein eigenes Excel-Tabellenblatt</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>Werte ohne Formatierung übernehmen</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>Werte mit Formatierung übernehmen</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>Alle Seiten in einem Excel-Tabellenblatt zusammenfassen</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>Nur Tabelleninhalte übernehmen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>Bilder extrahieren</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>Jede Seite der PDF-Dateien als Bild</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>Alle Bilder aus den PDF-Dateien extrahieren</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Setting</source>
        <translation>HTML-Einstellungen</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>Hyperlinks ignorieren</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>Bilder ignorieren</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>PDF in EPUB konvertieren</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>Text und Bilder ins EPUB übernehmen</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>Jede Seite als Bild ins EPUB übernehmen</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>Kein Titelbild</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>Titelbild hinzufügen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>Gescannte Bilder mit OCR erkennen und konvertieren</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>OCR erkennt den Text in gescannten Dateien</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>Sprache des Dokuments:</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>OCR verlangsamt die Umwandlung. Bei gewöhnlichen PDF-Dokumenten können Sie es ausschalten.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation>Bilder (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
</TS>