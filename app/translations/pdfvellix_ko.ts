<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ko">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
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
        <translation>이미지</translation>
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
        <translation>텍스트</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation>이미지 언어:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>워터마크 적용</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>OCR 사용</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>원본 파일 폴더에 저장</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>전체 페이지</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>선택한 페이지</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>파일을 여기로 직접 끌어다 놓을 수 있습니다.</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>여기에 PDF 파일을 놓으세요</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>여기에 그림을 놓으세요</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>이미지에 맞는 언어를 선택하지 않으면 변환된 파일의 글자가 깨집니다.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>파일이 없음</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>선택한 항목을 목록에서 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>목록의 모든 항목을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>선택한 페이지가 범위를 벗어났습니다!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>이미지 파일 열기</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>PDF 파일 열기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>해당 출력 폴더에 쓸 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>일부 파일은 이미 변환되었습니다. 다시 변환하시겠습니까?</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>지정한 경로가 없습니다. 만드시겠습니까?</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>출력 파일을 저장할 폴더를 만들 수 없습니다. 프로그램을 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>변환이 완료되었습니다. 전체 = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>, 성공 = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>, 실패 = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>, 건너뜀 = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>docx, xlsx, pptx 파일을 여는 프로그램이 설치되어 있지 않습니다. 이 파일을 여는 오피스 제품군을 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>%1에 출력 파일 이름을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>변환기가 아직 작업 중입니다.</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>변환 중 %1 / %2</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>이 파일에는 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>변환에 실패했습니다.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>파일 %n개를 건너뛰었습니다: PDF도 그림도 아닙니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>암호가 틀렸습니다. "%1"의 암호를 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>"%1"의 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>암호가 틀렸습니다: "%1"은(는) 잠긴 상태로 남습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>놓은 파일 %n개를 건너뛰었습니다: OCR은 그림(PNG, JPG, BMP, TIFF)을 처리합니다. PDF 파일에는 다른 형식을 선택하십시오.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>놓은 파일 %n개를 건너뛰었습니다: 이 형식은 PDF 파일을 처리합니다. 그림에는 OCR을 선택하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>웹 브라우저를 시작할 수 없습니다. 다음 주소를 여십시오:
%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF 변환기</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>PDF 변환기가 이미 실행 중입니다. 작업 표시줄이나 알림 영역에서 찾아 주세요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>중복 실행 알림</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>회사 소개</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>버전: </translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>Copyright (C) %1 Calvoro. All rights reserved.</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>홈페이지:</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>지원 센터:</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CustomDelegate</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Pages: e.g.(1,3,5,7-10)</source>
        <translation>페이지: 예 (1,3,5,7-10)</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>불러오는 중 ...</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation>PDF 변환기</translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation>PDF 파일의 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1이(가) 내부 프로그램 오류에서 복구되었습니다!</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>이 빌드에는 충돌 보고 서버가 없으므로 보고서를 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>업로드 중...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>오류: %1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>사용자가 중단했습니다!</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>보고서를 보냈습니다!</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>오류!</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>오류가 발생했습니다. </translation>
    </message>
    <message>
        <source>Reason : </source>
        <translation>원인: </translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>참고: </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>충돌 보고서</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>오류 메시지는 다음과 같습니다:</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>충돌이 어떻게 발생했는지 간단히 설명한 후 보내 주십시오. 최대한 빨리 답변드리겠습니다.</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>보고서 보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>diagnostics::MCsFileUploader</name>
    <message>
        <source>Error: this build has no crash report server</source>
        <translation>오류: 이 빌드에는 충돌 보고 서버가 없습니다</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>오류: %1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>네트워크 오류: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>프로그램 언어 선택</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>워터마크 설정</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>레이블 텍스트:</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>PDF를 Excel로 변환</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>각 페이지를 별도의 Excel 시트로</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>서식 없이 값만 유지</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>서식과 함께 값 유지</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>모든 페이지를 하나의 Excel 시트로 합치기</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>표 내용만 유지</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>이미지 추출</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>PDF 파일의 각 페이지를 이미지로</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>PDF 파일의 모든 이미지 추출</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>이미지 형식</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Setting</source>
        <translation>HTML 설정</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>하이퍼링크 무시</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>이미지 설정</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>이미지 무시</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>PDF를 EPUB로 변환</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>텍스트와 이미지를 EPUB로</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>각 페이지를 이미지로 EPUB에</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>표지</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>표지 없음</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>표지 추가</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>OCR 기술로 스캔한 이미지를 인식하여 변환</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>OCR 기술은 스캔한 파일의 문자를 인식할 수 있습니다</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>문서 언어:</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>OCR을 사용하면 변환 속도가 느려집니다. 일반 PDF 문서를 변환할 때는 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation>이미지 (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
</TS>