// What the browser's style and layout cost when rows of the search page show or hide, in
// headless Chromium, timed in the page through a forced layout: one row hidden, every date hidden,
// every date shown again, every other date hidden and shown again. First on the page as written
// (one table, one row group a date), then on the same rows with each date moved into a table of
// its own in a block with `content-visibility: auto`: a trial of a layout whose dates are laid out
// apart, to weigh it, not what the page writes. Prints one line a step for each shape.
//   node search-layout-probe.js PAGE.html
'use strict';
const path = require('path');
const { launch } = require('./browser.js');

const file = path.resolve(process.argv[2]);

function measure(apart) {
    const table = document.querySelector('#ordalen1 table');
    const bodies = Array.from(table.tBodies).filter(function(body) { return body.rows.length > 0; });
    let groups = bodies;
    if (apart) {
        const style = document.createElement('style');
        style.textContent = '.probe-date { content-visibility: auto; contain-intrinsic-size: auto 80px; }' +
            '.probe-date table { table-layout: fixed; width: 100%; margin: 0; }';
        document.head.appendChild(style);
        const box = document.createElement('div');
        groups = bodies.map(function(body) {
            const block = document.createElement('div');
            block.className = 'probe-date';
            const own = document.createElement('table');
            own.className = table.className;
            own.appendChild(body);
            block.appendChild(own);
            box.appendChild(block);
            return block;
        });
        table.after(box);
    }
    const lines = [];
    function step(name, change) {
        void document.body.offsetHeight;
        const start = performance.now();
        change();
        void document.body.offsetHeight;
        lines.push(name + ': ' + (performance.now() - start).toFixed(1) + ' ms');
    }
    step('one row hidden', function() { bodies[5].rows[0].hidden = true; });
    step('every date hidden', function() { groups.forEach(function(group) { group.hidden = true; }); });
    step('every date shown', function() { groups.forEach(function(group) { group.hidden = false; }); });
    step('every other date hidden', function() { groups.forEach(function(group, i) { group.hidden = i % 2 === 1; }); });
    step('every other date shown', function() { groups.forEach(function(group) { group.hidden = false; }); });
    return (apart ? 'a table a date, content-visibility: auto' : 'one table (as written)') + ', ' + bodies.length + ' dates\n  ' +
        lines.join('\n  ');
}

(async function() {
    const browser = await launch();
    for (const apart of [false, true]) {
        const page = await browser.newPage();
        await page.setViewport({ width: 1000, height: 800 });
        await page.goto('file://' + file, { waitUntil: 'load' });
        console.log(await page.evaluate(measure, apart));
        await page.close();
    }
    await browser.close();
})().catch(function(error) {
    console.error(error && error.stack || error);
    process.exit(1);
});
