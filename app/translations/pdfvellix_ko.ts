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
</TS>