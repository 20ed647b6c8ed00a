#!/usr/bin/env python3
"""A real SMTP server on the loopback for the survey's tests (aiosmtpd): STARTTLS with a
throw-away certificate made here with openssl, login required after it, and every accepted
message saved as mail-N.eml in FOLDER, with
envelope-N.json: the envelope, the subject and the decoded body. When it listens it writes FOLDER/ready.json with its port
and the certificate to trust. It runs until it is killed.

  loopback_smtp.py FOLDER [--user U --password P] [--refuse-recipient] [--no-starttls] [--delay S]"""
import argparse
import asyncio
import email
import email.policy
import json
import os
import signal
import socket
import ssl
import subprocess
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def make_certificate(folder):
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                    "-subj", "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", cert], check=True, capture_output=True)
    return cert, key


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Mailbox:
    def __init__(self, folder, refuse_recipient, delay):
        self.folder = folder
        self.refuse_recipient = refuse_recipient
        self.delay = delay
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.refuse_recipient:
            return "550 5.1.1 No such mailbox here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        await asyncio.sleep(self.delay)
        self.count += 1
        path = os.path.join(self.folder, "mail-%d.eml" % self.count)
        with open(path + ".part", "wb") as f:
            f.write(envelope.original_content)
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        with open(os.path.join(self.folder, "envelope-%d.json" % self.count), "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos, "subject": message["Subject"],
                       "header_from": message["From"], "header_to": message["To"],
                       "body": message.get_content(),
                       "tls": session.ssl is not None, "login": getattr(session, "zintra_login", None)}, f)
        os.rename(path + ".part", path)
        return "250 Message accepted for delivery"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--user", default="survey")
    parser.add_argument("--password", default="s3cret-pass")
    parser.add_argument("--refuse-recipient", action="store_true")
    parser.add_argument("--no-starttls", action="store_true")
    parser.add_argument("--delay", type=float, default=0, help="seconds before a message is accepted")
    args = parser.parse_args()

    cert, key = make_certificate(args.folder)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        if ok:
            session.zintra_login = args.user
        return AuthResult(success=ok)

    port = free_port()
    options = dict(hostname="127.0.0.1", port=port, authenticator=authenticator, auth_required=True)
    if args.no_starttls:
        # Login over the plain connection is allowed here, so only the client's own rule keeps it safe.
        options.update(auth_require_tls=False)
    else:
        options.update(tls_context=context, require_starttls=True)
    controller = Controller(Mailbox(args.folder, args.refuse_recipient, args.delay), **options)
    controller.start()
    with open(os.path.join(args.folder, "ready.json.part"), "w") as f:
        json.dump({"port": port, "ca": cert}, f)
    os.rename(os.path.join(args.folder, "ready.json.part"), os.path.join(args.folder, "ready.json"))

    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    stop.wait()
    controller.stop()


if __name__ == "__main__":
    sys.exit(main())
