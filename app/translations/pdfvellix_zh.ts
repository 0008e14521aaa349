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
</TS>