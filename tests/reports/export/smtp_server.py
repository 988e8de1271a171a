#!/usr/bin/python3
"""A mail server for the tests, on 127.0.0.1 at a free port, which it writes
to DIR/port once it listens. It keeps each message it takes in DIR:
message-N.txt with its sender, recipients, subject and parts, and
attachment-N.bin with the attachment's bytes, decoded. It refuses recipients
whose address starts with "refused" (550). It stops when DIR/stop appears, or
after 60 seconds, and then writes DIR/stopped.

    smtp_server.py DIR          a server that takes mail
    smtp_server.py DIR silent   one that takes connections and never answers
"""
import email
import email.policy
import os
import socket
import sys
import time

folder = sys.argv[1]
silent = len(sys.argv) > 2 and sys.argv[2] == 'silent'


def announce(port):
    with open(os.path.join(folder, 'port.new'), 'w') as out:
        out.write(str(port))
    os.rename(os.path.join(folder, 'port.new'), os.path.join(folder, 'port'))


def wait_for_end():
    end = time.monotonic() + 60
    while time.monotonic() < end and not os.path.exists(os.path.join(folder, 'stop')):
        time.sleep(0.05)


def finish():
    open(os.path.join(folder, 'stopped'), 'w').close()


if silent:
    listener = socket.socket()
    listener.bind(('127.0.0.1', 0))
    listener.listen(5)
    announce(listener.getsockname()[1])
    wait_for_end()
    listener.close()
    finish()
    sys.exit(0)

from aiosmtpd.controller import Controller


class Keeper:
    count = 0

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith('refused'):
            return '550 No such user here'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        Keeper.count += 1
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        lines = [f'from: {envelope.mail_from}', f'to: {",".join(envelope.rcpt_tos)}',
                 f'header-to: {message["To"]}', f'header-from: {message["From"]}',
                 f'subject: {message["Subject"]}', f'date: {message["Date"]}']
        for part in message.walk():
            if part.is_multipart():
                continue
            name = part.get_filename()
            lines.append(f'part: {part.get_content_type()} {name or ""}')
            if name:
                with open(os.path.join(folder, f'attachment-{Keeper.count}.bin'), 'wb') as out:
                    out.write(part.get_payload(decode=True))
            else:
                lines.append('body: ' + part.get_content().strip())
        with open(os.path.join(folder, f'message-{Keeper.count}.txt'), 'w') as out:
            out.write('\n'.join(lines) + '\n')
        return '250 Message accepted'


probe = socket.socket()
probe.bind(('127.0.0.1', 0))
port = probe.getsockname()[1]
probe.close()
controller = Controller(Keeper(), hostname='127.0.0.1', port=port)
controller.start()
announce(port)
wait_for_end()
controller.stop()
finish()
