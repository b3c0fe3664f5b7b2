#!/bin/sh
# Writes an 8-bit (Windows-1252) CSV file of N events, about 100 bytes a line, to stdout:
#   make-events-csv.sh N > events.csv
# Dates spread over ten years in no order; times in AM/PM and 24-hour forms.
n=${1:-1000000}
awk -v n="$n" 'BEGIN {
    srand(7);
    for (i = 1; i <= n; i++) {
        y = 2020 + int(rand() * 10); m = 1 + int(rand() * 12); d = 1 + int(rand() * 28);
        h = 1 + int(rand() * 12); mi = int(rand() * 60);
        if (i % 2) start = sprintf("%d:%02d %s", h, mi, (rand() < 0.5) ? "AM" : "PM");
        else start = sprintf("%02d:%02d", h + 8, mi);
        printf "Caf\351 concert number %07d;%04d-%02d-%02d;%s;;%d:%02d PM;#336699;https://example.com/e/%d;R\351sum\351 %d\r\n",
            i, y, m, d, start, h, mi, i, i % 1000;
    }
}'
