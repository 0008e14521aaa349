<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Imagem</translation>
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
        <translation>Idioma das imagens:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>Aplicar marca-d'água</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>Ativar OCR</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Configurações de saída</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>Salvar na pasta de origem</translation>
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
        <translation>Converter</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>Total de páginas</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>Páginas escolhidas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>Você pode arrastar e soltar os arquivos aqui diretamente.</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>Solte os arquivos PDF aqui</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>Solte as imagens aqui</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>Se não escolher o idioma das imagens, os arquivos convertidos terão caracteres ilegíveis.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>Deseja mesmo sair?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>Arquivo inexistente</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>Deseja remover os itens selecionados da lista?</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>Deseja limpar todos os itens da lista?</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>As páginas selecionadas estão fora do intervalo!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>Você não tem permissão para gravar nessa pasta de saída.</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>Alguns arquivos já foram convertidos. Deseja convertê-los novamente?</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>O caminho indicado não existe. Deseja criá-lo?</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>Não é possível criar a pasta de saída. Execute o programa novamente.</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>Conversão concluída. Total = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>, Sucesso = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>, Falha = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>, Ignorados = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>Nenhum programa instalado abre os arquivos docx, xlsx e pptx. Deseja instalar um pacote de escritório que os abra?</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>Conversor de PDF</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>O conversor de PDF já está em execução; procure-o na barra de tarefas ou na área de notificação.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>Aviso de início duplicado</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>Copyright (C) %1 Calvoro. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Página inicial:</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>Central de suporte:</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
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
        <translation>Todas</translation>
    </message>
    <message>
        <source>Pages: e.g.(1,3,5,7-10)</source>
        <translation>Páginas: ex. (1,3,5,7-10)</translation>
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
        <translation>Carregando ...</translation>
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
        <translation>Digite a senha do arquivo PDF.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
</TS>