#!/usr/bin/python3
# After reading aloud, quitting ends the program, and the next start shows its own window rather
# than handing over to a program that never went away. The speech service is a private one,
# speaking into a null audio output.
import os, signal, subprocess, sys, tempfile, time, shutil

from viewer_session import find, key, log, process_application, write_document

PROGRAM = sys.argv[1]


def private_speech(home):
    config = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(config)
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write('LogLevel 1\nTimeout 5\nAudioOutputMethod "libao"\nDefaultModule espeak-ng\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
    with open(os.path.join(home, ".libao"), "w") as libao:
        libao.write("default_driver=null\n")


def start(env, document):
    program = subprocess.Popen([PROGRAM, document], env=env)
    app = process_application(program.pid)
    find(app, {"frame"}, "contract.pdf", timeout=20)
    return program


def main():
    work = tempfile.mkdtemp()
    document = os.path.join(work, "contract.pdf")
    write_document(document)
    private_speech(work)
    env = dict(os.environ,
               HOME=work, XDG_CONFIG_HOME=os.path.join(work, ".config"),
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"),
               LANG="en_US.UTF-8", LANGUAGE="en", LC_ALL="en_US.UTF-8")
    env.pop("SPEECHD_ADDRESS", None)
    programs = []
    try:
        first = start(env, document)
        programs.append(first)
        key("ctrl+alt+s")  # read aloud
        time.sleep(3)
        key("ctrl+q")
        code = first.wait(timeout=20)
        assert code == 0, f"the program ended with {code}"
        log("quit after reading aloud ended the program")

        # Nothing of it holds the desktop's single instance: the next start opens its window.
        second = start(env, document)
        programs.append(second)
        key("ctrl+q")
        assert second.wait(timeout=20) == 0
    finally:
        for program in programs:
            if program.poll() is None:
                program.kill()
                program.wait()
        pids = os.path.join(os.environ.get("XDG_RUNTIME_DIR", ""), "speech-dispatcher", "pid")
        if os.path.isdir(pids):
            for name in os.listdir(pids):
                try:
                    os.kill(int(open(os.path.join(pids, name)).read().strip()), signal.SIGTERM)
                except (ValueError, OSError):
                    pass
        shutil.rmtree(work, ignore_errors=True)
    log("read aloud, quit, started again and quit")


if __name__ == "__main__":
    main()
