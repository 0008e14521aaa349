<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_TW">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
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
        <translation>圖片</translation>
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
        <translation>文字</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation>圖片的語言：</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>加入浮水印</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>啟用 OCR</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>輸出設定</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>儲存到來源檔案所在的資料夾</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>總頁數</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>選取頁面</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>您可以直接將檔案拖放到此處。</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>將 PDF 檔案拖放到此處</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>將圖片拖放到此處</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>如果沒有為圖片選擇對應的語言，轉換後的檔案將全是亂碼。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>確定要結束嗎？</translation>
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
        <translation>已略過</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>確定要從清單中移除選取的項目嗎？</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>確定要清除清單中的所有項目嗎？</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>所選頁面超出範圍！</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>開啟圖片檔案</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>開啟 PDF 檔案</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>您沒有寫入該輸出資料夾的權限。</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>部分檔案已成功轉換。是否要再次轉換？</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>指定的路徑不存在。是否要建立？</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>無法建立儲存輸出檔案的資料夾。請重新執行程式。</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>轉換完成。總計 = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>，成功 = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>，失敗 = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>，略過 = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>沒有已安裝的程式可以開啟 docx、xlsx 和 pptx 等檔案。是否安裝可以開啟它們的辦公套件？</translation>
    </message>
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>無法在 %1 中準備輸出檔案名稱。</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>轉換器仍在忙碌中。</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>正在轉換 %1 / %2</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>此檔案需要密碼。</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>轉換失敗。</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>已略過 %n 個檔案：既不是 PDF 也不是圖片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>密碼錯誤。請重新輸入「%1」的密碼。</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>請輸入「%1」的密碼。</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>密碼錯誤：「%1」仍保持鎖定。</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>已略過拖放的 %n 個檔案：OCR 處理圖片 (PNG、JPG、BMP、TIFF)；PDF 檔案請選擇其他格式。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>已略過拖放的 %n 個檔案：此格式處理 PDF 檔案；圖片請選擇 OCR。</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>無法啟動網頁瀏覽器。請開啟此網址：
%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF 轉換器</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>PDF 轉換器已在執行，請在工作列或通知區域中找到它。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>重複啟動通知</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>版權所有 (C) %1 Calvoro。保留所有權利。</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>首頁：</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>支援中心：</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>頁面：例如 (1,3,5,7-10)</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>正在載入 ...</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF 轉換器</translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation>請輸入該 PDF 檔案的密碼。</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1 已從內部程式錯誤中復原！</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>此版本沒有當機回報伺服器，因此無法傳送報告。</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>正在上傳...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>錯誤：無法開啟檔案 %1</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>使用者已中斷！</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>報告已成功傳送！</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>偵測到錯誤。 </translation>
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
        <translation>請注意： </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>當機報告</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>錯誤訊息如下：</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>請簡要描述當機的發生經過，然後傳送給我們。我們會儘快回覆。</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>傳送報告</translation>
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
        <translation>錯誤：此版本沒有當機回報伺服器</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>錯誤：無法開啟檔案 %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>網路錯誤：%1</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>選擇程式語言</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>浮水印設定</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>標籤文字：</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>PDF 轉換為 Excel</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>每頁轉換為一個單獨的 Excel 工作表</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>保留數值，不保留格式</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>保留數值和格式</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>所有頁面合併為一個 Excel 工作表</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>只保留表格內容</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>擷取圖片</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>PDF 檔案的每一頁轉換為一張圖片</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>擷取 PDF 檔案中的所有圖片</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>圖片格式</translation>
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
        <translation>HTML 設定</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>忽略超連結</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>圖片設定</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>忽略圖片</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>PDF 轉換為 EPUB</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>文字和圖片轉換為 EPUB</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>每頁作為一張圖片轉換為 EPUB</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>書籍封面</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>無封面</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>新增封面</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>使用 OCR 技術辨識並轉換掃描圖片</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>OCR 技術可以辨識掃描檔案中的文字</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>文件語言：</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>啟用 OCR 會降低轉換速度。轉換一般 PDF 文件時可以關閉它。</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation>圖片 (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
</TS>