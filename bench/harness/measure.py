"""Running a tool once: wall time, CPU time (user + system) and peak
resident memory of the process (and of the children it waited for), without
any third-party module. On a shared machine the CPU time is the steadier
figure: waiting for a core counts in the wall time only."""
import os
import subprocess
import tempfile
import threading
import time


class Run:
    def __init__(self, ok, seconds, peak_kib, stderr, cpu_seconds=0.0):
        self.ok = ok
        self.seconds = seconds
        self.cpu_seconds = cpu_seconds
        self.peak_kib = peak_kib
        self.stderr = stderr


def run(argv, env=None, timeout=900):
    """Runs argv with stdout discarded. os.wait4 gives this child's own
    rusage, so the peak memory is the tool's, not the harness's; a timer
    kills a tool that hangs."""
    full_env = dict(os.environ)
    for name, value in (env or {}).items():
        if value is None:
            full_env.pop(name, None)
        else:
            full_env[name] = value
    with tempfile.TemporaryFile() as errors:
        start = time.perf_counter()
        proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=errors, env=full_env)
        killer = threading.Timer(timeout, proc.kill)
        killer.start()
        _, status, usage = os.wait4(proc.pid, 0)
        seconds = time.perf_counter() - start
        killer.cancel()
        proc.returncode = os.waitstatus_to_exitcode(status)
        errors.seek(0)
        stderr = errors.read().decode('utf-8', 'replace')
    return Run(proc.returncode == 0, seconds, usage.ru_maxrss, stderr, usage.ru_utime + usage.ru_stime)


def median(values):
    ordered = sorted(values)
    if not ordered:
        return float('nan')
    middle = len(ordered) // 2
    if len(ordered) % 2:
        return ordered[middle]
    return (ordered[middle - 1] + ordered[middle]) / 2


def page_count(pdf, password=None):
    argv = ['pdfinfo']
    if password:
        argv += ['-upw', password]
    result = subprocess.run(argv + [pdf], capture_output=True, text=True, errors='replace')
    for line in result.stdout.splitlines():
        if line.startswith('Pages:'):
            return int(line.split()[1])
    return 0
