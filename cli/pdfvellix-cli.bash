# bash completion for pdfvellix-cli
_pdfvellix_cli()
{
    local cur prev
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"
    case "$prev" in
        -f|--format)
            COMPREPLY=($(compgen -W "word excel powerpoint image html epub text ocr" -- "$cur"))
            return ;;
        --document-language|--ocr-lang)
            COMPREPLY=($(compgen -W "eng chi_sim chi_tra jpn kor rus" -- "$cur"))
            return ;;
        --image-mode)
            COMPREPLY=($(compgen -W "page extract" -- "$cur"))
            return ;;
        --image-format)
            COMPREPLY=($(compgen -W "jpg png bmp gif tiff" -- "$cur"))
            return ;;
        --excel-sheets)
            COMPREPLY=($(compgen -W "each-page all-pages" -- "$cur"))
            return ;;
        --excel-values)
            COMPREPLY=($(compgen -W "without-formatting with-formatting" -- "$cur"))
            return ;;
        -o|--output)
            COMPREPLY=($(compgen -d -- "$cur"))
            return ;;
        --password-file|--epub-cover|--log)
            COMPREPLY=($(compgen -f -- "$cur"))
            return ;;
        -p|--pages|--measure-extraction|--watermark|--watermark-angle|--watermark-opacity)
            return ;;
    esac
    if [[ "$cur" == -* ]]; then
        local options
        options=$(pdfvellix-cli --help 2>/dev/null | grep -o -- '--[a-z0-9-]*' | sort -u)
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -f -X '!*.@(pdf|PDF|png|PNG|jpg|JPG|jpeg|JPEG|bmp|BMP|tif|TIF|tiff|TIFF)' -- "$cur") \
               $(compgen -d -- "$cur"))
}
complete -o filenames -F _pdfvellix_cli pdfvellix-cli
