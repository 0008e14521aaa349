<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you haven&apos;t selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>If the language chosen for the pictures is not the language of their text, the converted files will be full of garbled characters.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>Do you really want to exit?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>File Not Found</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>Remove the selected items from the list?</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>Remove all the items from the list?</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>You are not allowed to write into that output folder.</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>The folder where the output file is saved can&apos;t be created. Please run the program again.</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>, Succeeded = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>%n file skipped: neither a PDF nor a picture.</numerusform>
            <numerusform>%n files skipped: neither PDFs nor pictures.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>%n dropped file skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</numerusform>
            <numerusform>%n dropped files skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>%n dropped file skipped: this format takes PDF files; choose OCR for pictures.</numerusform>
            <numerusform>%n dropped files skipped: this format takes PDF files; choose OCR for pictures.</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>PDF Converter is already running: find it on the taskbar or in the notification area.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomDelegate</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages: e.g.(1,3,5,7-10)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1 has recovered from an internal program error.</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>Cancelled by the user.</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>The report has been sent.</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>An error has been detected. </translation>
    </message>
    <message>
        <source>Reason : </source>
        <translation>Reason: </translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>Crash Report</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>The error message:</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>diagnostics::MCsFileUploader</name>
    <message>
        <source>Error: this build has no crash report server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>The program's language</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>Watermark Settings</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>Each page into its own Excel sheet</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Setting</source>
        <translation>HTML Settings</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Image Settings</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>Recognize and convert scanned images with OCR</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>OCR recognizes the text in scanned files</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>OCR slows the conversion down. You can turn it off when you convert ordinary PDF documents.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
