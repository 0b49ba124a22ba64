# Sourced by script/package-test: the checks of the shipped texts that need no
# program run. Each takes the unpacked release folder (or one file) and calls
# fail with what is wrong; fail and $root (the source tree) are package-test's.

# The guide's text without its BOM and CRs, for grep and sed.
guide_text() { sed '1s/^\xef\xbb\xbf//; s/\r$//' "$1/Zorvan-guide.txt"; }

# The guide's section N, from its heading to the next one.
guide_section() {
  guide_text "$1" | awk -v n="$2" '/^[0-9]+\. / { inside = ($1 == n ".") } inside'
}

# The first command line of the guide (indented by two blanks) holding TEXT,
# without its indent: what the operator pastes.
guide_command() {
  local line
  line=$(guide_text "$1" | grep '^  [^ ]' | grep -F -e "$2" | sed -n 1p)
  [ -n "$line" ] || fail "the guide gives no command with '$2'"
  echo "${line#  }"
}

# file: nothing left to be filled in or written later.
expect_finished_text() {
  local name
  name=$(basename "$1")
  ! grep -q '@[A-Z_]*@' "$1" || fail "$name: a build setting was left unfilled"
  ! grep -qE 'TODO|FIXME|будет добавлен' "$1" || fail "$name: holds a note of work still to do"
  ! LC_ALL=C.UTF-8 grep -qP '\[[^]]*\p{Cyrillic}[^]]*\]' "$1" || fail "$name: holds a bracketed placeholder"
}

# Section 1 gives the second path's fields before "Обзор...", which derives
# the second path from them, and has "Путь №2" checked before "Записать".
expect_second_path_order() {
  local section browse fields write
  section=$(guide_section "$1" 1)
  line_of() { grep -n -m1 -F -e "$1" <<<"$section" | cut -d: -f1; }
  browse=$(line_of 'нажмите «Обзор...»')
  fields=$(line_of '«Заменить символ №»')
  write=$(line_of 'нажмите «Записать»')
  [ -n "$browse" ] && [ -n "$fields" ] && [ -n "$write" ] || fail "guide, section 1: a step is missing"
  [ "$fields" -lt "$browse" ] || fail "guide, section 1: the second path's fields come after «Обзор...»"
  sed -n "${browse},${write}p" <<<"$section" | grep -q 'проверьте «Путь №2»' ||
    fail "guide, section 1: «Путь №2» is not checked between «Обзор...» and «Записать»"
}

# Every message section 5 opens a line with is the programs' own text, whole:
# a string of their sources, or its start before a line break or a path.
expect_quoted_messages() {
  local message
  while IFS= read -r message; do
    grep -rqF -e "\"$message\"" -e "\"$message\\r\\n" -e "\"$message " \
      "$root"/{client,sERVER,Config,report,common,forms} --include='*.cpp' --include='*.h' ||
      fail "guide, section 5: no program shows «$message»"
  done < <(guide_section "$1" 5 | sed -n 's/^  «\([^«»]*\)».*/\1/p' | grep -vF '...')
}

# The cron line logs where the guide says to read it; the units and the task
# run the scanner with "start" at 07:30.
expect_schedules() {
  local folder=$1 cron tag
  cron=$(guide_command "$folder" '30 7 * * *')
  [[ "$cron" == *'/zorvan/Zorvan-Client start' ]] || fail "guide: the cron line does not run the scanner with start"
  tag=$(sed -n 's/.*systemd-cat -t \([^ ]*\) .*/\1/p' <<<"$cron")
  [ -n "$tag" ] && guide_command "$folder" "journalctl -t $tag" >/dev/null ||
    fail "guide: the cron line's messages are not read where it logs them"
  grep -qx 'ExecStart=%h/zorvan/Zorvan-Client start' "$folder/zorvan-client.service" ||
    fail "zorvan-client.service does not run the scanner with start"
  grep -qx 'OnCalendar=\*-\*-\* 07:30:00' "$folder/zorvan-client.timer" &&
    grep -qx 'Persistent=true' "$folder/zorvan-client.timer" ||
    fail "zorvan-client.timer is not every day at 07:30, caught up when missed"
}

# .desktop file: the computer count in Comment= is the one in Exec=.
expect_count_in_step() {
  local exec_count comment_count
  exec_count=$(sed -n 's/^Exec=.*" \([0-9]*\)"$/\1/p' "$1")
  comment_count=$(sed -n 's/^Comment=.*(\([0-9]*\) — .*/\1/p' "$1")
  [ -n "$exec_count" ] && [ "$exec_count" = "$comment_count" ] ||
    fail "$(basename "$1"): Comment= names $comment_count computers, Exec= starts $exec_count"
}

# .bat file: its Russian comments in code page 1251, as Notepad and cmd read it.
expect_cp1251_comments() {
  local name
  name=$(basename "$1")
  LC_ALL=C grep -q "$(printf '[\200-\377]')" "$1" || fail "$name: its comments are not in Russian"
  ! iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1 || fail "$name: in UTF-8, not code page 1251"
  iconv -f CP1251 -t UTF-8 "$1" | LC_ALL=C.UTF-8 grep -qP '^rem .*\p{Cyrillic}' || fail "$name: no Russian comment in code page 1251"
}

# The task XML: well formed in its declared encoding, the scanner with "start"
# every day at 07:30 and at each logon, in the session of whoever of the Users
# group is logged on. Each row: an element's path under Task, and a pattern of
# its text.
expect_task() {
  local name path pattern steps value
  name=$(basename "$1")
  head -n 1 "$1" | grep -q 'encoding="UTF-8"' && iconv -f UTF-8 -t UTF-8 "$1" >/dev/null ||
    fail "$name: not the UTF-8 it declares"
  xmllint --noout "$1" || fail "$name: not well formed (above)"
  while IFS='|' read -r path pattern; do
    steps=$(sed "s|\([A-Za-z]*\)|*[local-name()='\1']|g" <<<"Task/$path")
    value=$(xmllint --xpath "string(/$steps)" "$1")
    # shellcheck disable=SC2053  # the pattern is a glob
    [[ "$value" == $pattern ]] || fail "$name: $path is '$value', not $pattern"
  done <<'EOF'
Principals/Principal/GroupId|S-1-5-32-545
Principals/Principal/LogonType|InteractiveToken
Actions/Exec/Command|C:\\Zorvan\\Zorvan-Client.exe
Actions/Exec/Arguments|start
Triggers/CalendarTrigger/StartBoundary|*T07:30:00
Triggers/CalendarTrigger/ScheduleByDay/DaysInterval|1
Triggers/LogonTrigger/Enabled|true
EOF
}
