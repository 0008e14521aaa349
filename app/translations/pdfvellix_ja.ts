<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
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
        <translation>画像</translation>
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
        <translation>テキスト</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation>画像の言語：</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>透かしを入れる</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>OCR を有効にする</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>出力設定</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>元のファイルと同じフォルダーに保存</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>総ページ数</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>選択ページ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>ここにファイルを直接ドラッグ＆ドロップできます。</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>ここに PDF ファイルをドロップ</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>ここに画像をドロップ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>画像に対応する言語を選択しないと、変換後のファイルは文字化けします。</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>選択した項目をリストから削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>リストのすべての項目を消去しますか？</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>選択したページが範囲外です！</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>画像ファイルを開く</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>PDF ファイルを開く</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>その出力フォルダーには書き込めません。</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>一部のファイルは既に変換済みです。もう一度変換しますか？</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>指定したパスは存在しません。作成しますか？</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>出力ファイルを保存するフォルダーを作成できません。プログラムを再度実行してください。</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>変換が完了しました。合計 = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>、成功 = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>、失敗 = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>、スキップ = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>docx、xlsx、pptx などのファイルを開けるプログラムがインストールされていません。それらを開けるオフィスソフトをインストールしますか？</translation>
    </message>
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>%1 に出力ファイル名を用意できませんでした。</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>コンバーターはまだ処理中です。</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>変換中 %1 / %2</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>このファイルにはパスワードが必要です。</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>変換に失敗しました。</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>%n 個のファイルをスキップしました：PDF でも画像でもありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>パスワードが違います。「%1」のパスワードをもう一度入力してください。</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>「%1」のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>パスワードが違います：「%1」はロックされたままです。</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>ドロップされた %n 個のファイルをスキップしました：OCR は画像 (PNG、JPG、BMP、TIFF) を変換します。PDF ファイルには別の形式を選択してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>ドロップされた %n 個のファイルをスキップしました：この形式は PDF ファイルを変換します。画像には OCR を選択してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>Web ブラウザーを起動できませんでした。次のアドレスを開いてください：
%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF コンバーター</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>PDF コンバーターは既に実行中です。タスクバーまたは通知領域で確認してください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>重複起動の通知</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>Copyright (C) %1 Calvoro. All rights reserved.</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>ホームページ：</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>サポートセンター：</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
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
        <translation>すべて</translation>
    </message>
    <message>
        <source>Pages: e.g.(1,3,5,7-10)</source>
        <translation>ページ：例 (1,3,5,7-10)</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>読み込み中 ...</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF コンバーター</translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation>PDF ファイルのパスワードを入力してください。</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1 は内部プログラムエラーから回復しました！</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>このビルドにはクラッシュレポートサーバーがないため、レポートを送信できません。</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>アップロード中...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>エラー：ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>ユーザーによって中断されました！</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>レポートを送信しました！</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>エラー！</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>エラーが検出されました。 </translation>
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
        <translation>ご注意： </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>クラッシュレポート</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>エラーメッセージは次のとおりです：</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>クラッシュが発生した状況を簡単に説明して、送信してください。できるだけ早く対応いたします。</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>レポートを送信</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>diagnostics::MCsFileUploader</name>
    <message>
        <source>Error: this build has no crash report server</source>
        <translation>エラー：このビルドにはクラッシュレポートサーバーがありません</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>エラー：ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>ネットワークエラー：%1</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>プログラムの言語を選択</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>透かしの設定</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>ラベルのテキスト：</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>PDF を Excel に変換</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>各ページを個別の Excel シートに変換</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>書式なしで値を保持</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>書式付きで値を保持</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>すべてのページを 1 つの Excel シートにまとめる</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>表の内容のみ保持</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>画像の抽出</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>PDF ファイルの各ページを 1 枚の画像に</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>PDF ファイル内のすべての画像を抽出</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>画像形式</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式：</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Setting</source>
        <translation>HTML の設定</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>ハイパーリンクを無視</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>画像の設定</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>画像を無視</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>PDF を EPUB に変換</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>テキストと画像を EPUB に変換</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>各ページを画像として EPUB に変換</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>表紙</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>表紙なし</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>表紙を追加</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>OCR 技術でスキャン画像を認識して変換</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>OCR 技術はスキャンしたファイルの文字を認識できます</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>ドキュメントの言語：</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>OCR を有効にすると変換が遅くなります。通常の PDF ドキュメントを変換するときは無効にできます。</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation>画像 (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
</TS>