<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>图片</translation>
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
        <translation>文本</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation>图片的语言：</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>添加水印</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>启用 OCR</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>输出设置</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>保存到源文件所在文件夹</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>总页数</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>选择页面</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>您可以直接将文件拖放到此处。</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>将 PDF 文件拖放到此处</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>将图片拖放到此处</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>如果没有为图片选择对应的语言，转换后的文件将全是乱码。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>确定要从列表中移除选中的项目吗？</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>确定要清空列表中的所有项目吗？</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>所选页面超出范围！</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>打开图片文件</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>打开 PDF 文件</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>您没有写入该输出文件夹的权限。</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>部分文件已成功转换。是否要再次转换？</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>指定的路径不存在。是否要创建？</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>无法创建保存输出文件的文件夹。请重新运行程序。</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>转换完成。总计 = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>，成功 = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>，失败 = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>，跳过 = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>没有已安装的程序可以打开 docx、xlsx 和 pptx 等文件。是否安装可以打开它们的办公套件？</translation>
    </message>
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>无法在 %1 中准备输出文件名。</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>转换器仍在忙碌中。</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>正在转换 %1 / %2</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>此文件需要密码。</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>转换失败。</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>已跳过 %n 个文件：既不是 PDF 也不是图片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>密码错误。请重新输入“%1”的密码。</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>请输入“%1”的密码。</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>密码错误：“%1”仍保持锁定。</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>已跳过拖放的 %n 个文件：OCR 处理图片（PNG、JPG、BMP、TIFF）；PDF 文件请选择其他格式。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>已跳过拖放的 %n 个文件：此格式处理 PDF 文件；图片请选择 OCR。</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>无法启动网页浏览器。请打开此网址：
%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF 转换器</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>PDF 转换器已在运行，请在任务栏或通知区域中找到它。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>重复启动通知</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>版权所有 (C) %1 Calvoro。保留所有权利。</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>支持中心：</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CustomDelegate</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Pages: e.g.(1,3,5,7-10)</source>
        <translation>页面：例如 (1,3,5,7-10)</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>正在加载 ...</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF 转换器</translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation>请输入该 PDF 文件的密码。</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>选择程序语言</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>水印设置</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>标签文字：</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>PDF 转换为 Excel</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>每页转换为一个单独的 Excel 工作表</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>保留数值，不保留格式</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>保留数值和格式</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>所有页面合并为一个 Excel 工作表</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>只保留表格内容</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>提取图片</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>PDF 文件的每一页转换为一张图片</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>提取 PDF 文件中的所有图片</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>图片格式</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Setting</source>
        <translation>HTML 设置</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>忽略超链接</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>图片设置</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>忽略图片</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>PDF 转换为 EPUB</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>文字和图片转换为 EPUB</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>每页作为一张图片转换为 EPUB</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>书籍封面</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>无封面</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>添加封面</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>使用 OCR 技术识别并转换扫描图片</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>OCR 技术可以识别扫描文件中的文字</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>文档语言：</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>启用 OCR 会降低转换速度。转换普通 PDF 文档时可以关闭它。</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation>图片 (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1 已从内部程序错误中恢复！</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>此版本没有崩溃报告服务器，因此无法发送报告。</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>正在上传...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>错误：无法打开文件 %1</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>用户已中断！</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>报告已成功发送！</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>检测到错误。 </translation>
    </message>
    <message>
        <source>Reason : </source>
        <translation>原因： </translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>请注意： </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>崩溃报告</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>错误信息如下：</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>请简要描述崩溃是如何发生的，然后发送给我们。我们会尽快回复。</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>发送报告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>diagnostics::MCsFileUploader</name>
    <message>
        <source>Error: this build has no crash report server</source>
        <translation>错误：此版本没有崩溃报告服务器</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>错误：无法打开文件 %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>网络错误：%1</translation>
    </message>
</context>
</TS>