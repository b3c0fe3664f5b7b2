// Headless Chromium through puppeteer-core, with the packages the test's set-up installed with
// npm ci into ORDALEN_NODE_MODULES (tests/a11y/install.sh), and axe-core's source to inject.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const modules = process.env.ORDALEN_NODE_MODULES;
if (!modules) {
    throw new Error('ORDALEN_NODE_MODULES names no folder of installed npm packages');
}
const puppeteer = require(path.join(modules, 'puppeteer-core'));
const axeSource = fs.readFileSync(path.join(modules, 'axe-core', 'axe.min.js'), 'utf8');

// The system's Chromium, as scripts/chromium-headless finds it, with its flags for this machine.
function chromiumPath() {
    if (process.env.CHROMIUM) {
        return process.env.CHROMIUM;
    }
    for (const name of ['chromium', 'chromium-browser']) {
        try {
            return execFileSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).trim();
        } catch (error) {
            // not on the PATH: the next name
        }
    }
    throw new Error('no Chromium found (set CHROMIUM or install chromium)');
}

async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ordalen-chromium-'));
    const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--disable-quic', '--hide-scrollbars'];
    if (process.getuid && process.getuid() === 0) {
        args.push('--no-sandbox');
    }
    const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args: args,
        userDataDir: profile, protocolTimeout: 120000 });
    const close = browser.close.bind(browser);
    browser.close = async function() {
        await close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// The violations axe-core finds on the page as it stands, every rule that runs by default.
async function axeViolations(page) {
    await page.evaluate(axeSource);
    return page.evaluate(async function() {
        const results = await window.axe.run(document);
        return results.violations.map(function(v) {
            return v.id + ': ' + v.help + ' at ' + v.nodes.map(function(n) { return n.target.join(' '); }).join(', ');
        });
    });
}

module.exports = { launch, axeViolations };
