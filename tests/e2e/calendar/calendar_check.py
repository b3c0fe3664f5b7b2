"""Reads the calendar texts a page makes and prints what they hold, one line each, for the shell
tests to compare; stops with a message on any text that breaks the iCalendar rules it checks.

  calendar_check.py page DOMFILE   each event's calendar file (its data: link) and web calendar link
  calendar_check.py feed FILE      a subscription's whole text: one line per event
  calendar_check.py jsonld DOMFILE the page's JSON-LD: the count of script elements, then each Event

Run with /usr/bin/python3, whose packages hold icalendar.
"""
import html.parser
import json
import sys
import urllib.parse

import icalendar


class Page(html.parser.HTMLParser):
    """The links of the calendar cells and the script elements of a dumped DOM."""

    def __init__(self):
        super().__init__()
        self.links = []
        self.scripts = []
        self.in_script = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == 'a' and attrs.get('href', '').startswith(('data:text/calendar', 'https://calendar.google.com/')):
            self.links.append(attrs)
        if tag == 'script':
            self.in_script = [attrs.get('type', ''), '']
            self.scripts.append(self.in_script)

    def handle_endtag(self, tag):
        if tag == 'script':
            self.in_script = None

    def handle_data(self, data):
        if self.in_script is not None:
            self.in_script[1] += data


def fail(message):
    sys.exit('calendar_check: ' + message)


def check_lines(raw):
    """Every line ends in CR LF and holds at most 75 octets; a folded line goes on after a blank."""
    if not raw.endswith(b'\r\n'):
        fail('the text does not end with CR LF')
    for line in raw[:-2].split(b'\r\n'):
        if b'\n' in line or b'\r' in line:
            fail('a bare line end in %r' % line)
        if len(line) > 75:
            fail('a line of %d octets: %r' % (len(line), line))
        try:
            line.decode('utf-8')
        except UnicodeDecodeError as error:
            fail('a line that is not UTF-8 (a fold inside a character?): %r: %s' % (line, error))


def when(value):
    """A DTSTART or DTEND as text: the date, or the wall time with its zone or "floating"."""
    dt = value.dt
    if not hasattr(dt, 'hour'):
        return dt.isoformat() + ' date'
    zone = value.params.get('TZID') or (dt.tzinfo and str(dt.tzinfo)) or 'floating'
    return dt.replace(tzinfo=None).isoformat() + ' ' + zone


def event_line(event):
    for name in ('UID', 'DTSTAMP', 'DTSTART', 'DTEND', 'SUMMARY'):
        if name not in event:
            fail('an event without %s' % name)
    if not str(event['UID']).endswith('@ordalen.invalid'):
        fail('a UID without the fixed domain: %s' % event['UID'])
    if event.decoded('DTSTAMP').tzinfo is None:
        fail('DTSTAMP is not in UTC')
    fields = [str(event['SUMMARY']), when(event['DTSTART']), when(event['DTEND']),
              str(event.get('LOCATION', '')), str(event.get('URL', '')), str(event.get('DESCRIPTION', ''))]
    return ' | '.join(fields).replace('\n', '\\n')


def calendar_events(raw):
    check_lines(raw)
    calendar = icalendar.Calendar.from_ical(raw)
    for name in ('VERSION', 'PRODID'):
        if name not in calendar:
            fail('a calendar without %s' % name)
    return calendar, [c for c in calendar.walk() if c.name == 'VEVENT']


def page(dom):
    parser = Page()
    parser.feed(dom)
    for attrs in parser.links:
        href = attrs['href']
        if href.startswith('data:'):
            raw = urllib.parse.unquote_to_bytes(href.split(',', 1)[1])
            _, events = calendar_events(raw)
            if len(events) != 1:
                fail('a calendar file with %d events' % len(events))
            print('ics: ' + event_line(events[0]) + ' | ' + attrs.get('download', '') + ' | ' + attrs.get('aria-label', ''))
            print('uid: ' + str(events[0]['UID']))
        else:
            if attrs.get('target') != '_blank' or attrs.get('rel') != 'noopener':
                fail('a web calendar link without target and rel: %r' % attrs)
            query = urllib.parse.parse_qs(urllib.parse.urlsplit(href).query, keep_blank_values=True)
            one = {k: v[0] for k, v in query.items()}
            print('web: ' + ' | '.join([one.get('action', ''), one.get('text', ''), one.get('dates', ''),
                                        one.get('ctz', '-'), one.get('location', '-'), one.get('details', '')])
                  .replace('\n', '\\n') + ' | ' + attrs.get('aria-label', ''))


def feed(raw):
    calendar, events = calendar_events(raw)
    print('name: %s | zone: %s' % (calendar.get('X-WR-CALNAME', '-'), calendar.get('X-WR-TIMEZONE', '-')))
    for event in events:
        print(event_line(event))


def jsonld(dom):
    parser = Page()
    parser.feed(dom)
    print('scripts: ' + ' '.join(kind or 'plain' for kind, _ in parser.scripts))
    for kind, text in parser.scripts:
        if kind != 'application/ld+json':
            continue
        if '<' in text or '\u2028' in text or '\u2029' in text:
            fail('a raw "<" or line separator in the JSON-LD')
        for item in json.loads(text):
            if item.get('@context') != 'https://schema.org' or item.get('@type') != 'Event':
                fail('an item that is no schema.org Event: %r' % item)
            location = item.get('location')
            place = location['name'] if location and location.get('@type') == 'Place' else '-'
            print('event: ' + ' | '.join([item['name'], item['startDate'], item['endDate'], place,
                                          item.get('url', '-'), item.get('description', '-')]).replace('\n', '\\n'))


def main():
    command, path = sys.argv[1], sys.argv[2]
    with open(path, 'rb') as f:
        data = f.read()
    if command == 'feed':
        feed(data)
    elif command == 'page':
        page(data.decode('utf-8'))
    elif command == 'jsonld':
        jsonld(data.decode('utf-8'))
    else:
        fail('unknown command ' + command)


main()
