<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Imagen</translation>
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
        <translation>Texto</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation>Idioma de las imágenes:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>Aplicar marca de agua</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>Activar OCR</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Configuración de salida</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>Guardar en la carpeta de origen</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>Páginas totales</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>Páginas elegidas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>Puede arrastrar y soltar los archivos aquí directamente.</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>Suelte aquí los archivos PDF</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>Suelte aquí las imágenes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>Si no elige el idioma de las imágenes, los archivos convertidos tendrán caracteres ilegibles.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>¿Seguro que desea quitar los elementos seleccionados de la lista?</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>¿Seguro que desea borrar todos los elementos de la lista?</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>¡Las páginas seleccionadas están fuera de rango!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>No tiene permiso para escribir en esa carpeta de salida.</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>Algunos archivos ya se convirtieron. ¿Desea convertirlos de nuevo?</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>La ruta indicada no existe. ¿Desea crearla?</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>No se puede crear la carpeta de salida. Vuelva a ejecutar el programa.</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>Conversión finalizada. Total = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>, Correctos = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>, Fallidos = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>, Omitidos = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>Ningún programa instalado abre los archivos docx, xlsx y pptx. ¿Desea instalar una suite ofimática que los abra?</translation>
    </message>
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>No se pudo preparar un nombre de archivo de salida en %1.</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>El convertidor todavía está ocupado.</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>Convirtiendo %1 de %2</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>El archivo requiere su contraseña.</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>La conversión falló.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>%n archivo omitido: no es un PDF ni una imagen.</numerusform>
            <numerusform>%n archivos omitidos: no son PDF ni imágenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>Contraseña incorrecta. Vuelva a introducir la contraseña de «%1».</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>Introduzca la contraseña de «%1».</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>Contraseña incorrecta: «%1» sigue bloqueado.</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>%n archivo soltado omitido: el OCR admite imágenes (PNG, JPG, BMP, TIFF); elija otro formato para los archivos PDF.</numerusform>
            <numerusform>%n archivos soltados omitidos: el OCR admite imágenes (PNG, JPG, BMP, TIFF); elija otro formato para los archivos PDF.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>%n archivo soltado omitido: este formato admite archivos PDF; elija OCR para las imágenes.</numerusform>
            <numerusform>%n archivos soltados omitidos: este formato admite archivos PDF; elija OCR para las imágenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>No se pudo iniciar ningún navegador web. Abra esta dirección:
%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>Convertidor PDF</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>El convertidor PDF ya se está ejecutando; búsquelo en la barra de tareas o en el área de notificación.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>Aviso de inicio duplicado</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>Acerca de nosotros</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>Copyright (C) %1 Calvoro. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Página principal:</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>Centro de soporte:</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CustomDelegate</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Pages: e.g.(1,3,5,7-10)</source>
        <translation>Páginas: p. ej. (1,3,5,7-10)</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Cargando ...</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation>Conversor de PDF</translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation>Introduzca la contraseña del archivo PDF.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>¡%1 se ha recuperado de un error interno del programa!</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>Esta versión no tiene servidor de informes de errores, por lo que el informe no se puede enviar.</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>Subiendo...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Error: no se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>¡Cancelado por el usuario!</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>¡Informe enviado correctamente!</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>Se ha detectado un error. </translation>
    </message>
    <message>
        <source>Reason : </source>
        <translation>Motivo: </translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>Tenga en cuenta: </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>Este es el mensaje de error:</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>Describa brevemente cómo se produjo el error y envíenos el informe. Le responderemos lo antes posible.</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>Enviar el informe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>diagnostics::MCsFileUploader</name>
    <message>
        <source>Error: this build has no crash report server</source>
        <translation>Error: esta versión no tiene servidor de informes de errores</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Error: no se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Error de red: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>Elegir el idioma del programa</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>Configuración de la marca de agua</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>Texto de la etiqueta:</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>Convertir PDF a Excel</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>Cada página en una hoja de Excel independiente</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>Conservar los valores sin formato</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>Conservar los valores con formato</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>Combinar todas las páginas en una sola hoja de Excel</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>Conservar solo el contenido de las tablas</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>Extraer imágenes</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>Cada página de los archivos PDF como imagen</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>Extraer todas las imágenes de los archivos PDF</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Formato de imagen</translation>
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
        <translation>Configuración de HTML</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>Omitir hipervínculos</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Configuración de imágenes</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>Omitir imágenes</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>Convertir PDF a EPUB</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>Texto e imágenes a EPUB</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>Cada página como imagen a EPUB</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>Sin portada</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>Añadir una portada</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>Reconocer y convertir imágenes escaneadas con OCR</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>El OCR reconoce el texto de los archivos escaneados</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>Idioma del documento:</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>El OCR ralentiza la conversión. Puede desactivarlo al convertir documentos PDF normales.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation>Imágenes (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
</TS>