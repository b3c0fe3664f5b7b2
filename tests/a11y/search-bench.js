// The search box's cost per keystroke on a page of many events, in headless Chromium: for each
// keystroke of realistic queries typed, cleared and corrected, the box's value is set and the
// time from the input event's dispatch to the end of a forced layout (the filter's work, the
// style and the layout it causes) is read with performance.now() in the page. Prints the median
// and the worst keystroke and how many took at most 16 ms (one frame); then, so that work a filter
// leaves to later frames counts too, the longest frame until the object settles and the longest
// time until its last change is painted; with ORDALEN_BENCH_STEPS set, each keystroke's value,
// time, longest frame and time until painted.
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

// One keystroke: the box's value set and its input event dispatched; the time from the dispatch
// to the end of a forced layout, then the frames that follow until the object has not changed for
// three frames in a row: the longest time between two frames that ended a change (about 16.7 ms
// when each frame's work fits in it) and the time until the first frame after the last change.
// The frames are watched from the keystroke's own task, so none goes unseen.
function keystroke(value) {
    const input = document.getElementById('ordalen1-search');
    let changed = false;
    const observer = new MutationObserver(function() { changed = true; });
    observer.observe(document.getElementById('ordalen1'), { attributes: true, childList: true, subtree: true });
    input.value = value;
    const start = performance.now();
    input.dispatchEvent(new Event('input', { bubbles: true }));
    void document.body.offsetHeight;
    const time = performance.now() - start;
    observer.takeRecords();
    return new Promise(function(resolve) {
        let last = start;
        let longest = 0;
        // The keystroke's own frame ends when the first frame after it starts.
        let settled = 0;
        let unsettled = true;
        let quiet = 0;
        requestAnimationFrame(function frame() {
            const now = performance.now();
            // Only the frames that ended a change: the quiet frames after them are not the filter's.
            if (unsettled) {
                longest = Math.max(longest, now - last);
            }
            last = now;
            // A frame starts once the last one's layout and paint are done: the object settled at
            // the start of the first frame without a change after one with a change.
            if (changed || observer.takeRecords().length > 0) {
                unsettled = true;
                quiet = 0;
            } else {
                if (unsettled) {
                    settled = now - start;
                    unsettled = false;
                }
                quiet++;
            }
            changed = false;
            if (quiet < 3) {
                requestAnimationFrame(frame);
            } else {
                observer.disconnect();
                resolve({ time: time, longest: longest, settled: settled });
            }
        });
    });
}

(async function() {
    const browser = await launch();
    const page = await browser.newPage();
    await page.setViewport({ width: 1000, height: 800 });
    await page.goto('file://' + file, { waitUntil: 'load' });
    const rows = await page.evaluate(function() { return document.querySelectorAll('#ordalen1 tbody:not(.no-match) tr').length; });
    const times = [];
    const frames = [];
    const keys = steps();
    for (let round = 0; round < rounds; round++) {
        for (const value of keys) {
            const step = await page.evaluate(keystroke, value);
            times.push(step.time);
            frames.push(step);
        }
    }
    if (process.env.ORDALEN_BENCH_STEPS) {
        keys.forEach(function(value, i) { console.log(JSON.stringify(value) + ' ' + times[i].toFixed(2) + ' ' + frames[i].longest.toFixed(2) + ' ' + frames[i].settled.toFixed(2)); });
    }
    const sorted = times.slice().sort(function(a, b) { return a - b; });
    const median = sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
    console.log('rows: ' + rows + ', keystrokes: ' + times.length + ' (' + keys.length + ' a round, ' + rounds + ' rounds)');
    const inFrame = times.filter(function(time) { return time <= 16; }).length;
    console.log('median: ' + median.toFixed(2) + ' ms, worst: ' + sorted[sorted.length - 1].toFixed(2) + ' ms, within 16 ms: ' +
        inFrame + ' of ' + times.length);
    const longest = Math.max.apply(null, frames.map(function(frame) { return frame.longest; }));
    const smooth = frames.filter(function(frame) { return frame.longest <= 17.5; }).length;
    const settled = Math.max.apply(null, frames.map(function(frame) { return frame.settled; }));
    console.log('longest frame (a keystroke\'s own or a later one): ' + longest.toFixed(2) + ' ms, keystrokes whose frames all took at most 17.5 ms: ' +
        smooth + ' of ' + frames.length + ', longest until the last change is painted: ' + settled.toFixed(2) + ' ms');
    await browser.close();
})().catch(function(error) {
    console.error(error && error.stack || error);
    process.exit(1);
});
