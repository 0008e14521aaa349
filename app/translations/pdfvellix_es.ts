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
</TS>