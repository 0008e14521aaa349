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
</TS>