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
</TS>