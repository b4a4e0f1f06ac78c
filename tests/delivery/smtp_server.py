#!/usr/bin/python3
"""A real SMTP server for the delivery tests (Debian's python3-aiosmtpd) on a free port of
127.0.0.1: STARTTLS required, TLS from the start (--smtps), or no TLS (--plain), on the certificate
given, and a login required. Prints "port N" once it listens; writes each mail it takes as
mail-N.json into the folder; stops when its standard input closes."""

import argparse
import base64
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def raw_header(part, name):
    """The header as it came, before the parser decoded its parameters."""
    return next((value.strip() for key, value in part.raw_items() if key.lower() == name.lower()), None)


class KeepMail:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        text = message.get_body(preferencelist=("plain",))
        self.count += 1
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "login": session.auth_data,
            "tls": session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None,
            "from": str(message["From"]),
            "to": str(message["To"]),
            "subject": str(message["Subject"]),
            "date": str(message["Date"]),
            "content_type": message.get_content_type(),
            "text": text.get_content() if text is not None else None,
            "attachments": [{"filename": part.get_filename(), "content_type": part.get_content_type(),
                             "disposition": raw_header(part, "Content-Disposition"),
                             "base64": base64.b64encode(part.get_content()).decode("ascii")}
                            for part in message.iter_attachments()],
        }
        path = os.path.join(self.folder, "mail-%d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as out:
            json.dump(record, out)
        os.rename(path + ".part", path)
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--smtps", action="store_true")
    parser.add_argument("--plain", action="store_true")
    arguments = parser.parse_args()

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(arguments.cert, arguments.key)

    def authenticate(server, session, envelope, mechanism, data):
        ok = (isinstance(data, LoginPassword) and data.login == arguments.user.encode()
              and data.password == arguments.password.encode())
        return AuthResult(success=ok, handled=False, auth_data=data.login.decode() if ok else None)

    handler = KeepMail(arguments.folder)

    def protocol():
        if arguments.plain:
            return SMTP(handler, hostname="localhost", authenticator=authenticate, auth_required=True,
                        auth_require_tls=False)
        if arguments.smtps:
            # The connection is TLS from the start; aiosmtpd only counts STARTTLS as TLS.
            return SMTP(handler, hostname="localhost", authenticator=authenticate, auth_required=True,
                        auth_require_tls=False)
        return SMTP(handler, hostname="localhost", tls_context=context, require_starttls=True,
                    authenticator=authenticate, auth_required=True)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(
        loop.create_server(protocol, host="127.0.0.1", port=0, ssl=context if arguments.smtps else None))
    print("port %d" % server.sockets[0].getsockname()[1], flush=True)
    loop.add_reader(sys.stdin.fileno(), lambda: sys.stdin.buffer.read1() or loop.stop())
    loop.run_forever()
    server.close()


if __name__ == "__main__":
    main()
