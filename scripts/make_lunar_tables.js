#!/usr/bin/env node
// Writes src/controls/calendar/lunar_tables.inc. The build does not need this script.
//
//     npm install --prefix /tmp/lunar lunar-javascript
//     NODE_PATH=/tmp/lunar/node_modules scripts/make_lunar_tables.js

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { LunarMonth, Solar } = require('lunar-javascript');

const FIRST_YEAR = 1901;
const LAST_YEAR = 2050;

function daysOf(year) {
    const days = [];
    for (let day = Solar.fromYmd(year, 1, 1); day.getYear() === year; day = day.next(1)) {
        const lunar = day.getLunar();
        days.push({ month: day.getMonth(), day: day.getDay(), lunar, isTerm: lunar.getJieQi() !== '' });
    }
    return days;
}

function termRow(days) {
    const row = Array(12).fill(0);
    for (const { month, day } of days.filter(day => day.isTerm))
        row[month - 1] |= day <= 15 ? (15 - day) << 4 : day - 15;
    return row;
}

function yearRow(days) {
    const first = days[0].lunar;
    let month = LunarMonth.fromYm(first.getYear(), first.getMonth());
    let lengths = 0;
    for (let place = 0; place < 16; ++place, month = month.next(1))
        lengths = lengths << 1 | (month.getDayCount() === 30 ? 1 : 0);
    // Only a leap month that begins in this year: the reader would take any other for one of the first months.
    const leap = days.find(({ lunar }) => lunar.getMonth() < 0 && lunar.getDay() === 1);
    return [(Math.abs(first.getMonth()) === 12 ? 0x80 : 0) | first.getDay(), lengths >> 8, lengths & 0xFF,
            leap ? -leap.lunar.getMonth() : 0];
}

// Reads every day back as the calendar does; `leapBefore` tells whether the previous year ended in a leap month.
function check(days, terms, row, leapBefore) {
    const length = place => (row[1] << 8 | row[2]) & (0x8000 >> place) ? 30 : 29;
    days.forEach((date, elapsed) => {
        let month = row[0] & 0x80 ? 12 : 11;
        let day = (row[0] & 0x7F) + elapsed;
        if (day <= length(0) && leapBefore)
            month = -month;
        for (let place = 0; day > length(place); ++place) {
            day -= length(place);
            month = month === row[3] ? -month : Math.abs(month) % 12 + 1;
        }
        const packed = terms[date.month - 1];
        const isTerm = date.day === 15 - (packed >> 4) || date.day === 15 + (packed & 15);
        assert.deepStrictEqual([month, day, isTerm], [date.lunar.getMonth(), date.lunar.getDay(), date.isTerm],
                               date.lunar.getSolar().toYmd());
    });
}

const hex = byte => '0x' + byte.toString(16).toUpperCase().padStart(2, '0');
const line = (row, year) => `    {${row.map(hex).join(', ')}}, // ${year}\n`;

let termLines = '';
let yearLines = '';
let leapBefore = false;
for (let year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
    const days = daysOf(year);
    const terms = termRow(days);
    const row = yearRow(days);
    check(days, terms, row, leapBefore);
    leapBefore = days.at(-1).lunar.getMonth() < 0;
    termLines += line(terms, year);
    yearLines += line(row, year);
}

fs.writeFileSync(path.join(__dirname, '../src/controls/calendar/lunar_tables.inc'),
`// Written by scripts/make_lunar_tables.js.

/// A byte for each month: its two terms fall on day 15 - high nibble and on day 15 + low nibble.
constexpr std::uint8_t SOLAR_TERMS[][12] = {
${termLines}};

/// Byte 0: the lunar day of 1 January, with bit 7 set in the twelfth month and clear in the eleventh.
/// Bytes 1 and 2: from the high bit down, which of the months from that one on have 30 days.
/// Byte 3: the month that a leap month follows, or 0.
constexpr std::uint8_t LUNAR_YEARS[][4] = {
${yearLines}};
`);
