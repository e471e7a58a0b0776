#!/usr/bin/env node
// Holds src/platform/pinyin_tables.inc against an independent pinyin dictionary, for every character of the first
// level of GB 2312 that the dictionary gives one reading, and lists where the two differ; a difference is mended in
// scripts/make_pinyin_tables.py. The build does not need this script.
//
//     npm install --prefix /tmp/pinyin-ref pinyin-pro@3
//     NODE_PATH=/tmp/pinyin-ref/node_modules scripts/compare_pinyin.js

const fs = require('fs');
const path = require('path');
const { pinyin } = require('pinyin-pro');

const ROOT = path.resolve(__dirname, '..');
const TABLES = path.join(ROOT, 'src/platform/pinyin_tables.inc');
const FIRST_LEAD = 0x81;
const FIRST_TRAIL = 0x40;
const TRAILS = 191;

function readTables() {
    const text = fs.readFileSync(TABLES, 'utf8');
    const body = name => text.slice(text.indexOf(name), text.indexOf('};', text.indexOf(name)));
    const syllables = [...body('SYLLABLES[]').matchAll(/"([A-Z]*)"/g)].map(match => match[1]);
    const characters = body('CHARACTERS[').split('=')[1].match(/\d+/g).map(Number);
    return (lead, trail) => syllables[characters[(lead - FIRST_LEAD) * TRAILS + trail - FIRST_TRAIL]];
}

/// The characters of the first level: rows B0 to D7, the last row ending at D7F9.
function* firstLevel() {
    const decoder = new TextDecoder('gbk');
    for (let lead = 0xB0; lead <= 0xD7; ++lead) {
        for (let trail = 0xA1; trail <= (lead === 0xD7 ? 0xF9 : 0xFE); ++trail)
            yield { lead, trail, character: decoder.decode(Uint8Array.of(lead, trail)) };
    }
}

function readings(character) {
    const all = pinyin(character, { multiple: true, type: 'array', toneType: 'none', v: true });
    return [...new Set(all.map(reading => reading.toUpperCase()))];
}

const spelled = readTables();
let count = 0;
const differences = [];
for (const { lead, trail, character } of firstLevel()) {
    const found = readings(character);
    if (found.length !== 1 || !/^[A-Z]+$/.test(found[0]))
        continue;
    ++count;
    const ours = spelled(lead, trail);
    if (ours !== found[0]) {
        const initials = ours[0] === found[0][0] ? '' : `  initial ${ours[0] || '-'} for ${found[0][0]}`;
        differences.push(`${character} ${lead.toString(16).toUpperCase()}${trail.toString(16).toUpperCase()}` +
                         `  ${ours || '-'} for ${found[0]}${initials}`);
    }
}

differences.forEach(line => console.log(line));
console.log(`${count} characters of one reading, ${differences.length} spelled otherwise, ` +
            `${differences.filter(line => line.includes('initial')).length} with another initial`);
process.exitCode = differences.length ? 1 : 0;
