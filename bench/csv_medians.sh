# Shared by the benchmark scripts (sourced): reading medians out of a benchmark's CSV output.

# The median of one column of a benchmark's CSV output, by benchmark and column name.
median() {  # csv name column
  awk -F, -v name="\"$2_median\"" -v column="$3" '
    NR == 1 { for (i = 1; i <= NF; i++) if ($i == column || $i == "\"" column "\"") c = i; next }
    $1 == name { print $c }' <<<"$1"
}
scaled() { awk -v v="$1" -v f="$2" 'BEGIN { printf "%.2f", v * f }'; }
ratio() { awk -v peer="$1" -v ours="$2" 'BEGIN { printf "%.2f", peer / ours }'; }
