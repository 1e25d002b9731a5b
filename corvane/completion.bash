# bash completion for corvane: its options, the bases after -f and -t, the
# word sizes after --bits, the modes of --invalid, nothing after the options
# that take a text or a number, and files otherwise.

_corvane()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local option= prefix=

    # --option=value comes split at the = where = breaks words (the default),
    # and whole where it does not.
    if [[ $cur == = ]]; then
        option=$prev
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == --*=* ]]; then
        option=${cur%%=*}
        prefix=$option=
        cur=${cur#*=}
    else
        option=$prev
    fi

    # After --, only files.
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
        fi
    done

    local values=
    case $option in
    -f | --from) values='hex dec oct bin auto' ;;
    -t | --to) values='hex dec oct bin' ;;
    --bits) values='8 16 32 64' ;;
    --invalid) values='warn fail abort ignore skip' ;;
    -e | --text | -d | --delimiters | -s | --separator | --fields | --group | --group-separator | -j | --jobs)
        COMPREPLY=()
        return
        ;;
    esac
    if [[ -n $values ]]; then
        COMPREPLY=($(compgen -P "$prefix" -W "$values" -- "$cur"))
        return
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--from --to --text --delimiters --separator --no-final-newline --keep-text
            --fields --bits --signed
            --upper --no-prefix --pad --group --group-separator --all --csv --invalid --jobs --help --version
            -f -t -e -d -s -n -k -a -j -h -V' -- "$cur"))
        return
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
}

complete -F _corvane corvane
