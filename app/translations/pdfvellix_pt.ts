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
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>Não foi possível preparar um nome de arquivo de saída em %1.</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>O conversor ainda está ocupado.</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>Convertendo %1 de %2</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>O arquivo requer a senha.</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>A conversão falhou.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Não é possível abrir o arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>%n arquivo ignorado: não é PDF nem imagem.</numerusform>
            <numerusform>%n arquivos ignorados: não são PDF nem imagens.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>Senha incorreta. Digite novamente a senha de "%1".</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>Digite a senha de "%1".</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>Senha incorreta: "%1" continua bloqueado.</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>%n arquivo solto ignorado: o OCR aceita imagens (PNG, JPG, BMP, TIFF); escolha outro formato para arquivos PDF.</numerusform>
            <numerusform>%n arquivos soltos ignorados: o OCR aceita imagens (PNG, JPG, BMP, TIFF); escolha outro formato para arquivos PDF.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>%n arquivo solto ignorado: este formato aceita arquivos PDF; escolha OCR para imagens.</numerusform>
            <numerusform>%n arquivos soltos ignorados: este formato aceita arquivos PDF; escolha OCR para imagens.</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>Não foi possível iniciar um navegador. Abra este endereço:
%1</translation>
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
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1 foi recuperado de um erro interno do programa!</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>Esta versão não tem servidor de relatórios de falhas, por isso o relatório não pode ser enviado.</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>Enviando...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Erro: não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>Cancelado pelo usuário!</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>Relatório enviado com sucesso!</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>Foi detectado um erro. </translation>
    </message>
    <message>
        <source>Reason : </source>
        <translation>Motivo: </translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>Observe: </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>Relatório de falha</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>Esta é a mensagem de erro:</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>Descreva brevemente como ocorreu a falha e envie-nos o relatório. Responderemos o mais rápido possível.</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>Enviar o relatório</translation>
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
        <translation>Erro: esta versão não tem servidor de relatórios de falhas</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Erro: não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erro de rede: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>Escolher o idioma do programa</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>Configurações da marca-d'água</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>Texto do rótulo:</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>Converter PDF em Excel</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>Cada página em uma planilha do Excel separada</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>Manter os valores sem formatação</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>Manter os valores com formatação</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>Combinar todas as páginas em uma única planilha do Excel</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>Manter apenas o conteúdo das tabelas</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>Extrair imagens</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>Cada página dos arquivos PDF como imagem</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>Extrair todas as imagens dos arquivos PDF</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Formato de imagem</translation>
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
        <translation>Configurações de HTML</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>Ignorar hiperlinks</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Configurações de imagem</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>Ignorar imagens</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>Converter PDF em EPUB</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>Texto e imagens para EPUB</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>Cada página como imagem para EPUB</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>Sem capa</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>Adicionar uma capa</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>Reconhecer e converter imagens digitalizadas com OCR</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>O OCR reconhece o texto dos arquivos digitalizados</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>Idioma do documento:</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>O OCR deixa a conversão mais lenta. Você pode desativá-lo ao converter documentos PDF comuns.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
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
        <translation>Imagens (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
</TS>