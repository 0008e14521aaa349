<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>ConvClientDlg</name>
    <message>
        <source>PdfVellix</source>
        <translation>PdfVellix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Image</translation>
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
        <translation>Texte</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Language for the pictures:</source>
        <translation>Langue des images :</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Apply Watermark</source>
        <translation>Appliquer un filigrane</translation>
    </message>
    <message>
        <source>Enable OCR</source>
        <translation>Activer l'OCR</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Save files into the source folder</source>
        <translation>Enregistrer dans le dossier source</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>Pages totales</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>Pages choisies</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>You may drag &amp; drop the files to this control directly.</source>
        <translation>Vous pouvez glisser-déposer les fichiers directement ici.</translation>
    </message>
    <message>
        <source>Drop PDF files here</source>
        <translation>Déposez les fichiers PDF ici</translation>
    </message>
    <message>
        <source>Drop pictures here</source>
        <translation>Déposez les images ici</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>If you haven't selected the corresponding language for the pictures, the files after conversion will be full of messy codes.</source>
        <translation>Si vous ne choisissez pas la langue des images, les fichiers convertis contiendront des caractères illisibles.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Are you sure to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Has Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected items from the list?</source>
        <translation>Voulez-vous retirer les éléments sélectionnés de la liste ?</translation>
    </message>
    <message>
        <source>Are you sure to clear all the items from the list?</source>
        <translation>Voulez-vous vider toute la liste ?</translation>
    </message>
    <message>
        <source>Selected page is out of range!</source>
        <translation>Les pages choisies sont hors limites !</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Ouvrir l'image</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>Ouvrir le PDF</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>You are not allowed to write it into that output folder.</source>
        <translation>Vous n'avez pas le droit d'écrire dans ce dossier de sortie.</translation>
    </message>
    <message>
        <source>Some files have already been converted successfully. Do you want to convert them again?</source>
        <translation>Certains fichiers ont déjà été convertis. Voulez-vous les convertir à nouveau ?</translation>
    </message>
    <message>
        <source>The specified path does not exist. Do you want to create it?</source>
        <translation>Le chemin indiqué n'existe pas. Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>The folder where the output file is saved can`t be created. Please run the program again.</source>
        <translation>Impossible de créer le dossier de sortie. Veuillez relancer le programme.</translation>
    </message>
    <message>
        <source>Conversion Finished. Total = %1</source>
        <translation>Conversion terminée. Total = %1</translation>
    </message>
    <message>
        <source>, Successed = %1</source>
        <translation>, Réussis = %1</translation>
    </message>
    <message>
        <source>, Failed = %1</source>
        <translation>, Échoués = %1</translation>
    </message>
    <message>
        <source>, Skipped = %1</source>
        <translation>, Ignorés = %1</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>No installed program opens the docx, xlsx and pptx files. Would you like to install an office suite that opens them?</source>
        <translation>Aucun programme installé n'ouvre les fichiers docx, xlsx et pptx. Voulez-vous installer une suite bureautique qui les ouvre ?</translation>
    </message>
    <message>
        <source>No output file name could be prepared in %1.</source>
        <translation>Impossible de préparer un nom de fichier de sortie dans %1.</translation>
    </message>
    <message>
        <source>The converter is still busy.</source>
        <translation>Le convertisseur est encore occupé.</translation>
    </message>
    <message>
        <source>Converting %1 of %2</source>
        <translation>Conversion de %1 sur %2</translation>
    </message>
    <message>
        <source>The file needs its password.</source>
        <translation>Le fichier nécessite son mot de passe.</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>La conversion a échoué.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossible d'ouvrir le fichier.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) skipped: neither a PDF nor a picture.</source>
        <translation>
            <numerusform>%n fichier ignoré : ni PDF ni image.</numerusform>
            <numerusform>%n fichiers ignorés : ni PDF ni image.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Please enter the password of "%1" again.</source>
        <translation>Mot de passe incorrect. Veuillez saisir à nouveau le mot de passe de « %1 ».</translation>
    </message>
    <message>
        <source>Please enter the password of "%1".</source>
        <translation>Veuillez saisir le mot de passe de « %1 ».</translation>
    </message>
    <message>
        <source>Wrong password: "%1" stays locked.</source>
        <translation>Mot de passe incorrect : « %1 » reste verrouillé.</translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another format for PDF files.</source>
        <translation>
            <numerusform>%n fichier déposé ignoré : l'OCR traite des images (PNG, JPG, BMP, TIFF) ; choisissez un autre format pour les fichiers PDF.</numerusform>
            <numerusform>%n fichiers déposés ignorés : l'OCR traite des images (PNG, JPG, BMP, TIFF) ; choisissez un autre format pour les fichiers PDF.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.</source>
        <translation>
            <numerusform>%n fichier déposé ignoré : ce format traite des fichiers PDF ; choisissez OCR pour les images.</numerusform>
            <numerusform>%n fichiers déposés ignorés : ce format traite des fichiers PDF ; choisissez OCR pour les images.</numerusform>
        </translation>
    </message>
    <message>
        <source>No web browser could be started. Please open this address:
%1</source>
        <translation>Aucun navigateur web n'a pu être lancé. Veuillez ouvrir cette adresse :
%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pdf Converter</source>
        <translation>Convertisseur PDF</translation>
    </message>
    <message>
        <source>Pdf Converter already running, please find it on Taskbar or Notify below.</source>
        <translation>Le convertisseur PDF est déjà lancé ; il se trouve dans la barre des tâches ou la zone de notification.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Duplicated Application Notification</source>
        <translation>Notification de double lancement</translation>
    </message>
</context>
<context>
    <name>aboutdlg</name>
    <message>
        <source>About us</source>
        <translation>À propos de nous</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Copyright (C) %1 Calvoro. All rights reserved.</source>
        <translation>Copyright (C) %1 Calvoro. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Page d'accueil :</translation>
    </message>
    <message>
        <source>Support Center:</source>
        <translation>Centre d'assistance :</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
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
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Pages: e.g.(1,3,5,7-10)</source>
        <translation>Pages : p. ex. (1,3,5,7-10)</translation>
    </message>
</context>
<context>
    <name>LoadingDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>Chargement ...</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Pdf Converter</source>
        <translation>Convertisseur PDF</translation>
    </message>
    <message>
        <source>Please enter your password for the PDF file.</source>
        <translation>Veuillez saisir le mot de passe du fichier PDF.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>MCsBugReportDialog</name>
    <message>
        <source>%1 has been recovered from an Internal Program Error!</source>
        <translation>%1 a été rétabli après une erreur interne du programme !</translation>
    </message>
    <message>
        <source>This build has no crash report server, so the report cannot be sent.</source>
        <translation>Cette version n'a pas de serveur de rapports de plantage ; le rapport ne peut pas être envoyé.</translation>
    </message>
    <message>
        <source>Uploading...			</source>
        <translation>Envoi en cours...			</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Erreur : impossible d'ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>User Break!</source>
        <translation>Interrompu par l'utilisateur !</translation>
    </message>
    <message>
        <source>Report state successfully!</source>
        <translation>Rapport envoyé avec succès !</translation>
    </message>
</context>
<context>
    <name>MCsMessageHelper</name>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>An Error has been detected. </source>
        <translation>Une erreur a été détectée. </translation>
    </message>
    <message>
        <source>Reason : </source>
        <translation>Raison : </translation>
    </message>
    <message>
        <source>Note!</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>Veuillez noter : </translation>
    </message>
</context>
<context>
    <name>MCsExceptionDlgClass</name>
    <message>
        <source>Bug Message</source>
        <translation>Rapport de plantage</translation>
    </message>
    <message>
        <source>Pay attention to that Bug message below:</source>
        <translation>Voici le message d'erreur :</translation>
    </message>
    <message>
        <source>Please briefly describe how the crash occurred, and then send it to us. We will respond as soon as possible.</source>
        <translation>Décrivez brièvement comment le plantage s'est produit, puis envoyez-nous le rapport. Nous vous répondrons dès que possible.</translation>
    </message>
    <message>
        <source>Send the report</source>
        <translation>Envoyer le rapport</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>diagnostics::MCsFileUploader</name>
    <message>
        <source>Error: this build has no crash report server</source>
        <translation>Erreur : cette version n'a pas de serveur de rapports de plantage</translation>
    </message>
    <message>
        <source>Error: can't open file %1</source>
        <translation>Erreur : impossible d'ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erreur réseau : %1</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Select Language of Program</source>
        <translation>Choisir la langue du programme</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Watermark Setting</source>
        <translation>Paramètres du filigrane</translation>
    </message>
    <message>
        <source>Label Text:</source>
        <translation>Texte du libellé :</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Convert PDF to Excel</source>
        <translation>Convertir le PDF en Excel</translation>
    </message>
    <message>
        <source>Each page into a single Excel sheet</source>
        <translation>Chaque page dans une feuille Excel distincte</translation>
    </message>
    <message>
        <source>Retain the values without formatting</source>
        <translation>Conserver les valeurs sans la mise en forme</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Retain the values with formatting</source>
        <translation>Conserver les valeurs avec la mise en forme</translation>
    </message>
    <message>
        <source>Combine all pages into a single Excel sheet</source>
        <translation>Regrouper toutes les pages dans une seule feuille Excel</translation>
    </message>
    <message>
        <source>Only retain table content</source>
        <translation>Conserver uniquement le contenu des tableaux</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Extract Images</source>
        <translation>Extraire les images</translation>
    </message>
    <message>
        <source>Each page of PDF files as an image</source>
        <translation>Chaque page des fichiers PDF en image</translation>
    </message>
    <message>
        <source>Extract all images in the PDF files</source>
        <translation>Extraire toutes les images des fichiers PDF</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Format d'image</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Setting</source>
        <translation>Paramètres HTML</translation>
    </message>
    <message>
        <source>Ignore Hyperlinks</source>
        <translation>Ignorer les liens hypertexte</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Paramètres des images</translation>
    </message>
    <message>
        <source>Ignore Images</source>
        <translation>Ignorer les images</translation>
    </message>
    <message>
        <source>EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>Convert PDF to EPUB</source>
        <translation>Convertir le PDF en EPUB</translation>
    </message>
    <message>
        <source>Text and images to EPUB</source>
        <translation>Texte et images dans l'EPUB</translation>
    </message>
    <message>
        <source>Each page as an image to EPUB</source>
        <translation>Chaque page en image dans l'EPUB</translation>
    </message>
    <message>
        <source>Book Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>No book cover</source>
        <translation>Sans couverture</translation>
    </message>
    <message>
        <source>Add a book cover</source>
        <translation>Ajouter une couverture</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>Identify and convert scanning images with OCR technology</source>
        <translation>Reconnaître et convertir les images numérisées par OCR</translation>
    </message>
    <message>
        <source>OCR technology can identify Character from scanning files</source>
        <translation>L'OCR reconnaît le texte des fichiers numérisés</translation>
    </message>
    <message>
        <source>Document Language:</source>
        <translation>Langue du document :</translation>
    </message>
    <message>
        <source>Activate OCR will slow down the conversion. You can disable it When you convert the ordinary PDF documents.</source>
        <translation>L'OCR ralentit la conversion. Vous pouvez la désactiver pour les documents PDF ordinaires.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Images (*.jpg *.bmp *.png *.gif *tif)</source>
        <translation>Images (*.jpg *.bmp *.png *.gif *tif)</translation>
    </message>
</context>
</TS>