// The search box's cost per keystroke on a page of many events, in headless Chromium: for each
// keystroke of realistic queries typed, cleared and corrected, the box's value is set and the
// time from the input event's dispatch to the end of a forced layout (the filter's work, the
// style and the layout it causes) is read with performance.now() in the page. Prints the median
// and the worst keystroke and how many took at most 16 ms (one frame); with ORDALEN_BENCH_STEPS
// set, each keystroke's value and time.
//   node search-bench.js PAGE.html [ROUNDS]
'use strict';
const path = require('path');
const { launch } = require('./browser.js');

const file = path.resolve(process.argv[2]);
const rounds = +(process.argv[3] || 1);
// What a visitor types: a word every title holds, a narrowing number, corrections, a word of the
// descriptions with its accents, a query nothing matches; each step is one keystroke.
const queries = ['concert', 'number 0001', 'number 00012', 'number 0', 'résumé 99', 'zzz', ''];

function steps() {
    const list = [];
    let value = '';
    for (const query of queries) {
        while (!query.startsWith(value)) {
            value = value.slice(0, -1);
            list.push(value);
        }
        while (value !== query) {
            value = query.slice(0, value.length + 1);
            list.push(value);
        }
    }
    return list;
}

(async function() {
    const browser = await launch();
    const page = await browser.newPage();
    await page.setViewport({ width: 1000, height: 800 });
    await page.goto('file://' + file, { waitUntil: 'load' });
    const rows = await page.evaluate(function() { return document.querySelectorAll('#ordalen1 tbody:not(.no-match) tr').length; });
    const times = [];
    const keys = steps();
    for (let round = 0; round < rounds; round++) {
        for (const value of keys) {
            times.push(await page.evaluate(function(value) {
                const input = document.getElementById('ordalen1-search');
                input.value = value;
                const start = performance.now();
                input.dispatchEvent(new Event('input', { bubbles: true }));
                void document.body.offsetHeight;
                return performance.now() - start;
            }, value));
        }
    }
    if (process.env.ORDALEN_BENCH_STEPS) {
        keys.forEach(function(value, i) { console.log(JSON.stringify(value) + ' ' + times[i].toFixed(2)); });
    }
    const sorted = times.slice().sort(function(a, b) { return a - b; });
    const median = sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
    console.log('rows: ' + rows + ', keystrokes: ' + times.length + ' (' + keys.length + ' a round, ' + rounds + ' rounds)');
    const inFrame = times.filter(function(time) { return time <= 16; }).length;
    console.log('median: ' + median.toFixed(2) + ' ms, worst: ' + sorted[sorted.length - 1].toFixed(2) + ' ms, within 16 ms: ' +
        inFrame + ' of ' + times.length);
    await browser.close();
})().catch(function(error) {
    console.error(error && error.stack || error);
    process.exit(1);
});
