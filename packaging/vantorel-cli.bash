# bash completion for vantorel-cli. The commands, options and values come from the program's
# own --help texts, so that they never fall behind it.

# The help of the command and the word after it found so far ("--help", "harvest --help",
# "harvest pins --help", "history list --help", "watch add --help").
_vantorel_cli_help()
{
    "$program" $command $kind --help 2>/dev/null
}

# The value name that an option takes in a help text, e.g. "URL"; empty for a flag.
_vantorel_cli_value_name()
{
    sed -n "s/^ *\(-[a-z], \)\{0,1\}$2\(, -[-a-z]*\)\{0,1\} <\([^>]*\)>.*/\3/p" <<<"$1" | head -n 1
}

# One a line: the values a usage line offers as "[--option a|b|c]", else the categories for
# --category, else the quoted words of the option's description.
_vantorel_cli_values()
{
    local help=$1 option=$2 choices
    choices=$(sed -n "s/.*\[$option \([^] ]*|[^] ]*\)\].*/\1/p" <<<"$help" | head -n 1)
    if [[ -n $choices ]]; then
        tr '|' '\n' <<<"$choices"
    elif [[ $option == --category ]]; then
        sed -n '/^Categories:/,$p' <<<"$help" | grep -o '"[^"]*"' | tr -d '"'
    else
        grep -E "^ *$option " <<<"$help" | grep -o '"[^"]*"' | tr -d '"'
    fi
}

_vantorel_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} program=${COMP_WORDS[0]} command= kind= help value item i
    # The words before the one completed, split at blanks only: an address keeps its ":".
    local line=${COMP_LINE:0:COMP_POINT} words
    read -ra words <<<"$line"
    [[ $line == *[[:space:]] ]] && words+=("")
    local prev=${words[${#words[@]} - 2]}
    for ((i = 1; i < ${#words[@]} - 1; i++)); do
        if [[ ${words[i]} == -* ]]; then
            [[ ${words[i]} != *=* && -n $(_vantorel_cli_value_name "$(_vantorel_cli_help)" "${words[i]}") ]] &&
                ((i++))
        elif [[ -z $command ]]; then
            command=${words[i]}
        elif [[ ($command == harvest || $command == history || $command == watch) && -z $kind ]]; then
            kind=${words[i]}
        fi
    done
    help=$(_vantorel_cli_help)
    COMPREPLY=()

    if [[ $prev == -* && $prev != *=* ]]; then
        value=$(_vantorel_cli_value_name "$help" "$prev")
        if [[ -n $value ]]; then
            case $value in
                FILE | DB | PAGE.html) mapfile -t COMPREPLY < <(compgen -f -- "$cur") ;;
                *)
                    while IFS= read -r item; do
                        [[ $item == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$item")")
                    done < <(_vantorel_cli_values "$help" "$prev")
                    ;;
            esac
            return 0
        fi
    fi

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(grep -oE '^ +(-[a-z], )?--?[-a-z]+' <<<"$help" |
            sed 's/.*, //; s/^ *//')" -- "$cur")
    elif [[ -z $command ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(sed -n '/^Commands:/,/^$/p' <<<"$help" |
            awk 'NR > 1 && NF { print $1 }')" -- "$cur")
    elif [[ ($command == harvest || $command == history || $command == watch) && -z $kind ]]; then
        # The word after the command in its usage lines: a kind, or what to do with the history or the watches.
        mapfile -t COMPREPLY < <(compgen -W "$(grep -oE "vantorel-cli $command (\[--db DB\] )?[a-z]+ " <<<"$help" |
            awk '{ print $NF }' | sort -u)" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

complete -F _vantorel_cli vantorel-cli
