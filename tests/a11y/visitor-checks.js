// The events table as visitors meet it, in headless Chromium: no accessibility violation (axe-core)
// on wide and narrow screens in light and dark colours, the table whole in the browser's
// accessibility tree, no horizontal scrolling on a phone, events stacked below the stacking width,
// a focused link outlined, the print rules, and the search box filtering as the visitor types. Prints one line per failed check and exits with 1 after any.
//   node visitor-checks.js FOLDER
// FOLDER holds light.html and dark.html (every option on, in the two colour pairs), search.html
// (the search box over events made to be searched) and print.html (forty dates, far taller than
// the screen); the pictures are written there.
'use strict';
const path = require('path');
const { launch, axeViolations } = require('./browser.js');

const work = process.argv[2];
let failures = 0;
function fail(text) {
    console.log('FAIL: ' + text);
    failures++;
}
function expectEqual(actual, expected, what) {
    const a = JSON.stringify(actual);
    const e = JSON.stringify(expected);
    if (a !== e) {
        fail(what + ':\n  got      ' + a + '\n  expected ' + e);
    }
}

async function open(browser, file, width) {
    const page = await browser.newPage();
    await page.setViewport({ width: width, height: 800 });
    await page.goto('file://' + path.join(work, file), { waitUntil: 'load' });
    return page;
}

async function checkLayoutAndAxe(browser, file) {
    for (const width of [1000, 600, 360, 320]) {
        const page = await open(browser, file, width);
        for (const violation of await axeViolations(page)) {
            fail(file + ' at ' + width + ' px: ' + violation);
        }
        const scroll = await page.evaluate(function() {
            return { scrollWidth: document.scrollingElement.scrollWidth, innerWidth: window.innerWidth };
        });
        if (scroll.scrollWidth > scroll.innerWidth) {
            fail(file + ' scrolls sideways at ' + width + ' px: ' + JSON.stringify(scroll));
        }
        // The stacking width is 480 px: the object is narrower at 360 and 320 px.
        const display = await page.evaluate(function() {
            const cell = document.querySelector('#ordalen1 td.time');
            return [getComputedStyle(cell).display, getComputedStyle(document.querySelector('#ordalen1 thead')).position];
        });
        expectEqual(display, width < 480 ? ['block', 'absolute'] : ['table-cell', 'static'],
            file + ' at ' + width + ' px: the time cell\'s display and the head\'s position');
        if (width !== 320) {
            const name = path.basename(file, '.html') + '-' + width + '.png';
            await page.screenshot({ path: path.join(work, name), fullPage: true });
        }
        await page.close();
    }
}

// What a screen reader is given, in columns and stacked: the browser's accessibility tree holds
// the first object's table, named by its caption, with every row, column header, date header and
// cell shown, those off the screen too (a layout that left rows out of the tree, as
// content-visibility does for rows off the screen, or took their roles away would fail here).
async function checkAccessibilityTree(browser, file) {
    for (const width of [1000, 360]) {
        const page = await open(browser, file, width);
        const expected = await page.evaluate(function() {
            const table = document.querySelector('#ordalen1 table');
            // What shows: the row saying no search matched is hidden.
            const shown = function(selector) {
                return Array.from(table.querySelectorAll(selector)).filter(function(element) { return !element.closest('[hidden]'); }).length;
            };
            return { name: table.caption.textContent, row: shown('tr'), columnheader: shown('th[scope="col"]'),
                rowheader: shown('th[scope="rowgroup"]'), cell: shown('td') };
        });
        const session = await page.target().createCDPSession();
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        const byId = new Map(nodes.map(function(node) { return [node.nodeId, node]; }));
        const tables = nodes.filter(function(node) {
            return !node.ignored && node.role && node.role.value === 'table' && node.name && node.name.value === expected.name;
        });
        const found = { name: tables.length === 1 ? expected.name : tables.length + ' tables', row: 0, columnheader: 0, rowheader: 0, cell: 0 };
        const walk = function(node) {
            const role = !node.ignored && node.role ? node.role.value : '';
            if (role in found && role !== 'name') {
                found[role]++;
            }
            for (const child of node.childIds || []) {
                if (byId.has(child)) {
                    walk(byId.get(child));
                }
            }
        };
        if (tables.length === 1) {
            walk(tables[0]);
        }
        expectEqual(found, expected, file + ' at ' + width + ' px: the table in the accessibility tree');
        await page.close();
    }
}

// A keyboard user's focus on a link is outlined.
async function checkFocus(browser, file) {
    const page = await open(browser, file, 1000);
    let outline = null;
    for (let i = 0; i < 10 && !outline; i++) {
        await page.keyboard.press('Tab');
        outline = await page.evaluate(function() {
            const element = document.activeElement;
            if (!element || element.tagName !== 'A') {
                return null;
            }
            const style = getComputedStyle(element);
            return [style.outlineStyle, style.outlineWidth];
        });
    }
    expectEqual(outline, ['solid', '2px'], file + ': the outline of a link focused from the keyboard');
    await page.close();
}

// On paper: no search box, no calendar links (a cell's own, added here), link addresses after
// the links, the author's table background kept, none of the cells', no date split.
async function checkPrint(browser, file) {
    const page = await open(browser, file, 1000);
    await page.evaluate(function() {
        const cell = document.querySelector('#ordalen1 tbody td:last-child');
        cell.insertAdjacentHTML('beforeend', '<div class="calendar"><a href="https://example.com/a.ics">Add</a></div>');
    });
    await page.emulateMediaType('print');
    const printed = await page.evaluate(function() {
        const link = document.querySelector('#ordalen1 tbody a[href^="https:"]');
        const local = document.createElement('a');
        local.href = 'page.html';
        link.parentNode.appendChild(local);
        return {
            search: getComputedStyle(document.querySelector('#ordalen1 .search')).display,
            calendar: getComputedStyle(document.querySelector('#ordalen1 .calendar')).display,
            after: getComputedStyle(link, '::after').content === '" (' + link.getAttribute('href') + ')"',
            localAfter: getComputedStyle(local, '::after').content,
            table: getComputedStyle(document.querySelector('#ordalen1 table')).backgroundColor,
            cell: getComputedStyle(document.querySelector('#ordalen1 tbody td')).backgroundColor,
            groups: getComputedStyle(document.querySelector('#ordalen1 tbody')).breakInside,
            colours: getComputedStyle(document.querySelector('#ordalen1 .colour')).printColorAdjust,
        };
    });
    expectEqual(printed, { search: 'none', calendar: 'none', after: true, localAfter: 'none',
        table: file === 'dark.html' ? 'rgb(30, 30, 30)' : 'rgb(255, 255, 255)', cell: 'rgba(0, 0, 0, 0)',
        groups: 'avoid', colours: 'exact' }, file + ': the print rules');
    await page.close();
}

// What the search page shows: each date left with its header cell's text, the titles of its
// rows left, whether the cell heads the first row left, spans the rows left and ends with the
// last; and the text of the row saying nothing matches, when it shows.
// What shows is what the browser draws. Stacked, the cell's end is not the rows' end.
async function searchState(page, id) {
    return page.evaluate(function(id) {
        const drawn = function(element) { return element.getClientRects().length > 0; };
        const groups = [];
        let noMatch = null;
        for (const body of document.querySelectorAll('#' + id + ' tbody')) {
            if (body.classList.contains('no-match')) {
                noMatch = drawn(body) ? body.textContent : null;
                continue;
            }
            if (!drawn(body)) {
                continue;
            }
            const rows = Array.from(body.rows).filter(drawn);
            const cell = body.querySelector('th');
            const last = rows[rows.length - 1].getBoundingClientRect().bottom;
            const stacked = getComputedStyle(cell).display === 'block';
            groups.push({
                date: cell.querySelector('time').getAttribute('datetime'),
                titles: rows.map(function(row) { return row.cells[row.cells.length - 1].firstChild.textContent; }),
                heads: cell.parentNode === rows[0] && cell.rowSpan === rows.length &&
                    (stacked || Math.abs(cell.getBoundingClientRect().bottom - last) < 1),
            });
        }
        return { groups: groups, noMatch: noMatch, title: document.title, images: document.querySelectorAll('table img').length };
    }, id);
}

async function typeQuery(page, id, text) {
    const box = '#' + id + '-search';
    await page.click(box, { clickCount: 3 });
    await page.keyboard.press('Backspace');
    if (text !== '') {
        await page.type(box, text);
    }
}

async function checkSearch(browser, width) {
    const page = await open(browser, 'search.html', width);
    const all = await searchState(page, 'ordalen1');
    const day = function(n) { return all.groups[n].date; };
    const group = function(n, titles) { return { date: day(n), titles: titles, heads: true }; };
    const hostile = '<img src=x onerror="document.title=\'pwned\'">';
    expectEqual(all.groups.map(function(g) { return g.titles.length; }), [3, 2, 2], 'the search page\'s dates before a search');
    // query, then the dates and titles left (none: the row saying nothing matches)
    const cases = [
        ['concert', [group(0, ['Café concert']), group(1, ['Choir concert'])]],
        ['CAFE', [group(0, ['Café concert'])]],
        ['choir   conc', [group(1, ['Choir concert'])]],
        ['scores', [group(0, ['Choir rehearsal'])]],
        ['board', [group(0, ['Board meeting']), group(2, ['Board dinner'])]],
        ['<img', [group(2, [hostile])]],
        ['script', [group(2, [hostile])]],
        ['zzz', null],
        ['', all.groups.map(function(g, n) { return group(n, g.titles); })],
    ];
    for (const [query, groups] of cases) {
        await typeQuery(page, 'ordalen1', query);
        expectEqual(await searchState(page, 'ordalen1'), { groups: groups || [], noMatch: groups ? null : 'No events found',
            title: 'Ordalen', images: 0 }, 'searching for "' + query + '" at ' + width + ' px');
    }
    // Without the empty option's text the row says so in a sentence of its own.
    await typeQuery(page, 'ordalen2', 'zzz');
    expectEqual((await searchState(page, 'ordalen2')).noMatch, 'No events match the search.', 'no match without the empty text');
    await page.screenshot({ path: path.join(work, 'search-no-match-' + width + '.png'), fullPage: true });
    await typeQuery(page, 'ordalen1', 'concert');
    await page.screenshot({ path: path.join(work, 'search-concert-' + width + '.png'), fullPage: true });
    await page.close();
}

(async function() {
    const browser = await launch();
    try {
        for (const file of ['light.html', 'dark.html']) {
            await checkLayoutAndAxe(browser, file);
            await checkAccessibilityTree(browser, file);
            await checkFocus(browser, file);
            await checkPrint(browser, file);
        }
        await checkAccessibilityTree(browser, 'print.html');
        // The search page stacks below 480 px as well.
        await checkSearch(browser, 1000);
        await checkSearch(browser, 360);
    } finally {
        await browser.close();
    }
    if (failures > 0) {
        console.log(failures + ' check(s) failed');
        process.exit(1);
    }
    console.log('all browser checks passed');
})().catch(function(error) {
    console.log('FAIL: ' + (error && error.stack || error));
    process.exit(1);
});
